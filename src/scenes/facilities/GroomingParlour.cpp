/*
 * Lays out the grooming parlour: two seats on either side of a groomer who brushes, a tub, and
 * hair that flies. The controller gets the groomer's animator, the particles, and two lists of
 * hair pictures, filled from the two tables of colours.
 */
#include "engine/draw/Particles.h"
#include "engine/motion/Animator.h"
#include "game/village/facilities/ExFurCtrl.h"
#include "scenes/facilities/Facilities.h"
#include "scenes/facilities/Plot.h"

namespace tovalin {
namespace {

constexpr float kWall = 2;

// The hair of each kind of cat, in the order of their numbers.
constexpr const char* kHair[] = {"ginger", "brown", "white", "black", "grey", "ginger", "black",
                                 "grey",   "white", "brown", "brown", "grey", "white",  "white"};
constexpr const char* kSpecialHair[] = {"brown", "pink", "ginger"};

// She stands between two seats, with a brush for the back of either cat.
Animator& AddGroomer(Plot& plot) {
  constexpr float kStroke = 0.6f;
  constexpr float kRaised = 40;
  Object& groomer = plot.Prop("groomer", {0, 1.4f});
  auto& animator = groomer.Add<Animator>();
  animator.State("Idle", 3).Loop().Stretch(groomer, {{0, {1, 1}}, {1.5f, {1, 1.03f}}, {3, {1, 1}}});
  // Body and arms are keyed in one clip, so they cannot drift apart.
  Clip& brushing = animator.State("Brush", kStroke).Loop();
  brushing.Rotate(groomer, {{0, -3}, {kStroke / 2, 3}, {kStroke, -3}});
  for (const float side : {-1.0f, 1.0f}) {
    // The arms are groups of their own at depth 0, as the cats at 0.2 have to come between them
    // and the groomer at 1.4.
    Object& shoulder = plot.Group({}, {0.5f * side, 2.8f}, 0);
    shoulder.scale.x = side;
    Object& arm = plot.Attach(shoulder, "brush");
    arm.rotation = -10;
    // The left arm goes -35, 5, -35 while the right one goes 5, -35, 5. As the left shoulder is
    // mirrored, they stroke by turns.
    const float start = -15 + kRaised / 2 * side;
    const float turn = -15 - kRaised / 2 * side;
    brushing.Rotate(arm, {{0, start}, {kStroke / 2, turn}, {kStroke, start}});
  }
  // The Brush parameter switches between the two states: true starts the brushing, false goes back
  // to Idle.
  return animator.When("Brush", true, "Brush").When("Brush", false, "Idle");
}

Particles& AddFlyingHair(Plot& plot) {
  return plot.Group("hair", {0, 1.9f}, -1)
      .Add<Particles>(ParticleStyle{
          .pictures = {plot.Drawing("hair-ginger")},
          .rate = 7,
          .lifetime = {1.2f, 1.8f},
          .size = {0.4f, 0.65f},
          .speed = {1.5f, 3},
          .spread = 140,
          .area = {5, 0.4f},
          .gravity = {0, -2},
          .tilt = {0, 360},
          .spin = {-160, 160},
          .fadeIn = 0.1f,
      });
}

}  // namespace

void BuildGroomingParlour(Scene& scene) {
  constexpr Vec2 kTakeOff{0, -2.8f};
  constexpr Vec2 kTub{3.9f, -2.9f};
  Plot plot(scene, facility::kGrooming, "grooming");
  auto& parlour = plot.Open<ExFurCtrl>({{-2.7f, 0.2f}, {2.7f, 0.2f}, kTub});
  parlour.route = plot.RouteIn({kTakeOff});
  parlour.outRoute = plot.RouteOut({kTakeOff});
  parlour.outPos = plot.At(kTakeOff);

  plot.Piece("parlour", kWall);
  // At -3.2 the tub stands in front of the cat that sits in it at -2.9.
  plot.Piece("tub", kTub.y - 0.3f);
  plot.Prop("trolley", {-4.2f, -3.2f});
  parlour.furCat = &AddGroomer(plot);
  parlour.hairEffect = &AddFlyingHair(plot);
  const auto hair = [&plot](const std::string& colour) { return plot.Drawing("hair-" + colour); };
  // Appending keeps the table's order, so entry 3 of furMaterial is the picture hair-black. An
  // entry put into the middle of kHair would shift all later ones.
  for (const char* colour : kHair) parlour.furMaterial.push_back(hair(colour));
  for (const char* colour : kSpecialHair) parlour.furMaterial2.push_back(hair(colour));

  plot.Stars(plot.Prop("star1", {0, 4.5f}, kWall), plot.Prop("star2", {-5.3f, 0.6f}));
  plot.Decoration(plot.Prop("deco", {5.4f, 0.6f}));
}

}  // namespace tovalin
