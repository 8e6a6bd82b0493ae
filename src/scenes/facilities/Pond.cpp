/*
 * Builds the pond: its drawings, seats and routes, the koi, the bird and the kitten that feeds the
 * fish, and the show that plays when it is built. `BuildPond` opens the plot first, then lays the
 * flat drawings from the bottom up, because they share one depth and are stacked in the order of
 * adding. Each helper returns one group object, so the show can bring in everything under it as a
 * single entry.
 */
#include "engine/draw/Particles.h"
#include "engine/motion/Animator.h"
#include "game/village/ambient/DoctorFish.h"
#include "game/village/ambient/PondBird.h"
#include "game/village/ambient/Touches.h"
#include "game/village/facilities/PondCtrl.h"
#include "scenes/cats/Cats.h"
#include "scenes/facilities/BuildShow.h"
#include "scenes/facilities/Facilities.h"
#include "scenes/facilities/Plot.h"

namespace tovalin {
namespace {

constexpr Vec2 kLilyPad{-2.6f, 0.3f};
constexpr Vec2 kJettyEnd{0.5f, 0.8f};
constexpr Vec2 kJettyBend{4, 0.7f};
constexpr Vec2 kJettyFoot{4.3f, -2.3f};
constexpr Vec2 kBank{4.5f, -3.9f};
constexpr Vec2 kPastTheLantern{3, -5.1f};

constexpr Rect kOpenWater{{-3.2f, -2.4f}, {1, -1.1f}};
// Both corners have the same y, so the bounds are a line half a unit wide. `AddBird` relies on
// that: it sorts the perch once, at this y.
constexpr Rect kBirdRock{{-1.45f, -3.32f}, {-0.95f, -3.32f}};

Object& AddKoi(Plot& plot) {
  // The group stands at the facility's origin, so points taken from `kOpenWater` serve unchanged
  // as positions of its children.
  Object& shoal = plot.Group("shoal", {}, Plot::kFlat);
  for (int id = 0; id < 3; ++id) {
    Object& koi = plot.Attach(shoal, "koi", kOpenWater.At({0.5f * id, 0.5f * id}));
    // The three koi are drawn at scales 1, 0.85 and 0.7.
    koi.SetScale(1 - 0.15f * id);
    auto& fish = koi.Add<DoctorFish>();
    fish.moveLimitBounds = kOpenWater;
    fish.fishID = id;
  }
  return shoal;
}

Object& AddBird(Plot& plot) {
  Object& perch = plot.Group("perch", {}, kBirdRock.min.y);
  plot.Attach(perch, "bird", kBirdRock.min).Add<PondBird>().moveLimitBounds = kBirdRock;
  return perch;
}

// A kitten on the bank, which now and then throws the koi some crumbs.
Object& AddFeeder(Plot& plot) {
  Object& feeder = plot.Group("feeder", {-5.1f, -1.4f}, -1.4f);
  Object& kitten = feeder.AddChild("kitten");
  kitten.scale = {-0.6f, 0.6f};
  AddCat(kitten, {.kind = 1}, "Sit_Act");

  auto& cat = feeder.Add<PondCat>();
  // The crumbs hang on the feeder and not on the kitten, whose mirrored scale and rocking would
  // otherwise carry over to them.
  cat.feedingParticle = &feeder.AddChild("crumbs", {0.6f, 0.5f})
                             .Add<Particles>(ParticleStyle{
                                 .pictures = {plot.Drawing("crumb")},
                                 .rate = 7,
                                 .lifetime = {0.8f, 1},
                                 .size = {0.16f, 0.24f},
                                 .speed = {2.4f, 3.4f},
                                 .direction = 48,
                                 .spread = 24,
                                 .gravity = {0, -7},
                                 .fadeOut = 0.15f,
                             });
  // In each round of 7 seconds the kitten tips over from 2.7 to 3, holds until 4.5 and is upright
  // again at 4.8. The crumbs fly for exactly the 1.5 seconds of the hold.
  feeder.Add<Animator>()
      .State("Feed", 7)
      .Loop()
      .At(3, [&cat] { cat.PlayFeeding(); })
      .Rotate(kitten, {{2.7f, 0}, {3, -10}, {4.5f, -10}, {4.8f, 0}})
      .At(4.5f, [&cat] { cat.StopFeeding(); });
  return feeder;
}

}  // namespace

void BuildPond(Scene& scene) {
  Plot plot(scene, facility::kPond, "pond");
  auto& pond = plot.Open<PondCtrl>({kLilyPad, kJettyEnd, kJettyBend, kJettyFoot});
  pond.route = plot.RouteIn({kPastTheLantern, kBank});
  pond.outRoute = plot.RouteOut({kBank, kPastTheLantern});

  // Water comes before koi, pad and jetty: all four lie at `kFlat`, and water added later would
  // cover the others.
  Object& water = plot.Piece("water", Plot::kFlat);
  Object& koi = AddKoi(plot);
  Object& pad = plot.Prop("lily-pad", {-2.7f, 0.3f}, Plot::kFlat);
  Object& jetty = plot.Prop("jetty", {2.8f, 0}, Plot::kFlat);
  Object& rainbow = plot.Prop("star2", {-2.56f, 4.44f});
  Object& falls = plot.Prop("falls", {-2.56f, 2.24f});
  Object& willow = plot.Prop("willow", {3.8f, 2.24f});
  Sway(willow, 1.2f, 5);
  Object& bird = AddBird(plot);
  Object& feeder = AddFeeder(plot);

  plot.Stars(plot.Piece("star1", Plot::kFlat), rainbow);
  plot.Decoration(plot.Prop("deco", {1.68f, -4.28f}));
  // The rainbow, the first star's drawing and the decoration are left out, since `Stars` and
  // `Decoration` govern when those are seen.
  AddBuildShow(plot, pond,
               {{0.1f, Entrance::Sprout, {&falls}},
                {0.5f, Entrance::Unfold, {&water}},
                {1, Entrance::Drop, {&jetty}},
                {1.3f, Entrance::Sprout, {&willow, &pad, &feeder}},
                {1.6f, Entrance::Appear, {&koi, &bird}}});
}

}  // namespace tovalin
