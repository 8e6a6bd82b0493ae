/*
 * Lays out the observatory with a single seat on the rug, a stair, and a telescope with one clip
 * for rest and one for use. The route in ends at the foot of the stair, nextPos carries on from
 * there, and the route out starts at the same foot. The building and the telescope come on in the
 * build show; the stars and the decoration stay out of it.
 */
#include "engine/draw/Particles.h"
#include "engine/motion/Animator.h"
#include "game/village/facilities/ObservatoryCtrl.h"
#include "scenes/facilities/BuildShow.h"
#include "scenes/facilities/Facilities.h"
#include "scenes/facilities/Plot.h"

namespace tovalin {
namespace {

constexpr Vec2 kRug{1.8f, 1.7f};
constexpr Vec2 kStairFoot{4.6f, -2.8f};
constexpr Vec2 kTripodFoot{4.32f, 1.64f};
constexpr float kBehindAll = kRug.y + 0.5f;

// At rest the tube lies nearly level. In use it combs the sky, and stars twinkle before it.
Animator& AddTelescope(Plot& plot, Object& mount) {
  Object& tube = plot.Attach(mount, "telescope", {0, 1.96f});
  tube.rotation = 12;
  // A child of the tube, so the twinkling stays before it however the tube turns.
  auto* stars = &tube.AddChild("stars", {2.7f, 0})
                     .Add<Particles>(ParticleStyle{
                         .pictures = {plot.Drawing("twinkle")},
                         .rate = 3,
                         .lifetime = {0.8f, 1.3f},
                         .size = {0.4f, 0.9f},
                         .endSize = 0.3f,
                         .area = {1.8f, 2.2f},
                         .spin = {-60, 60},
                         .fadeIn = 0.3f,
                     });

  auto& telescope = mount.Add<Animator>();
  // The lambdas hold the pointer by value, since the local is gone when the clips play. The idle
  // state stops the stars, so they do not go on once the telescope is at rest.
  telescope.State("TelescopeIdle").At(0, [stars] { stars->Stop(); });
  // The keys start and end at 0. Equal neighbours hold the tube still, as from 5 to 8 seconds.
  telescope.State("Telescope", 20)
      .At(0, [stars] { stars->Play(); })
      .Rotate(tube, {{0, 0},
                     {0.6f, 18, Ease::OutBack},
                     {3, 18},
                     {5, 28},
                     {8, 28},
                     {11, 12},
                     {14, 12},
                     {16, 22},
                     {19.3f, 22},
                     {20, 0}});
  return telescope;
}

}  // namespace

void BuildObservatory(Scene& scene) {
  Plot plot(scene, facility::kObservatory, "observatory");
  auto& observatory = plot.Open<ObservatoryCtrl>({kRug});
  observatory.route = plot.RouteIn({{2.6f, -3.9f}, kStairFoot});
  observatory.nextPos = plot.Points({{3.7f, -2.05f}, {2.6f, -0.8f}, {1.3f, 0.4f}, {0.4f, 1.1f}});
  observatory.outRoute = plot.RouteOut({kStairFoot, {2.6f, -3.9f}});

  Object& moon = plot.Prop("star1", {-2.98f, 5.56f}, kBehindAll);
  Sway(moon, 5, 4);
  Object& tower = plot.Prop("tower", {-3, -1}, kBehindAll);
  Object& terrace = plot.Prop("terrace", {2.7f, -1}, kBehindAll);
  Object& dome = plot.Prop("dome", {-2.98f, 2.92f}, kBehindAll);
  // At 1.64 the telescope sorts just in front of the cat on the rug at 1.7.
  Object& mount = plot.Group("telescope", kTripodFoot, kTripodFoot.y);
  plot.Attach(mount, "tripod");
  observatory.telescope = &AddTelescope(plot, mount);

  plot.Stars(moon, plot.Prop("star2", {-5.24f, -2.56f}));
  plot.Decoration(plot.Prop("deco", {-1.84f, -3.2f}));
  AddBuildShow(plot, observatory,
               {{0.1f, Entrance::Sprout, {&tower}},
                {0.5f, Entrance::Sprout, {&terrace}},
                {1, Entrance::Drop, {&dome}},
                {1.5f, Entrance::Unfold, {&mount}}});
}

}  // namespace tovalin
