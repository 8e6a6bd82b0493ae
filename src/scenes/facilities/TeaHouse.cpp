/*
 * Builds the tea house as a table for two, with the left place mirrored from the right. `LayPlace`
 * adds a hidden cup and a heart emitter for one side and appends both to the controller's lists.
 * Seats and places are given left first, so that one index means the same side in all of them.
 */
#include "engine/draw/Particles.h"
#include "game/village/facilities/TeaHouseCtrl.h"
#include "scenes/facilities/BuildShow.h"
#include "scenes/facilities/Facilities.h"
#include "scenes/facilities/Plot.h"

namespace tovalin {
namespace {

// The right-hand half of the table; the left is its mirror image.
constexpr Vec2 kCushion{2.6f, -1.7f};
constexpr Vec2 kCup{0.84f, -1.6f};
constexpr Vec2 kHearts{1.7f, 0.9f};
constexpr Vec2 kTableFoot{0, -2.36f};

constexpr Vec2 kDeckEdge{-2.9f, -3};
constexpr Vec2 kStep{-1.1f, -3.5f};

void LayPlace(Plot& plot, TeaHouseCtrl& house, Vec2 mirror) {
  // The cup's own y of -1.6 would sort it behind the table, whose foot is at -2.36. At the table's
  // depth it is drawn on top, provided the table was added first.
  Object& cup = plot.Prop("cup", kCup * mirror, kTableFoot.y);
  // The mirror doubles as the scale: {-1, 1} flips the left cup, and {1, 1} leaves the right one
  // as drawn.
  cup.scale = mirror;
  cup.SetActive(false);
  house.teaCupList.push_back(&cup);

  Object& hearts = plot.Group("hearts", kHearts * mirror, kTableFoot.y);
  house.heartList.push_back(&hearts.Add<Particles>(ParticleStyle{
      .pictures = {plot.Drawing("heart")},
      .rate = 1.1f,
      .lifetime = {1.8f},
      .size = {0.5f, 0.8f},
      .speed = {0.8f, 1.1f},
      .spread = 40,
      .area = {1.2f, 0.2f},
      .tilt = {-15, 15},
      .fadeIn = 0.15f,
  }));
}

}  // namespace

void BuildTeaHouse(Scene& scene) {
  constexpr Vec2 kLeft{-1, 1};
  constexpr Vec2 kRight{1, 1};

  Plot plot(scene, facility::kTeaHouse, "tea-house");
  auto& house = plot.Open<TeaHouseCtrl>({kCushion * kLeft, kCushion});
  house.route = plot.RouteIn({kStep, kDeckEdge});
  // The way in ends at the left edge of the deck, {-2.9, -3}; this is the matching point on the
  // right, {2.9, -3}.
  house.nextPos = plot.At(kDeckEdge * kLeft);
  house.outRoute = plot.RouteOut({kStep});

  Object& deck = plot.Piece("deck", Plot::kFlat);
  Object& blossom = plot.Prop("star2", {4.28f, 2.24f});
  Object& teapot = plot.Prop("teapot", {0, -0.3f});
  Object& steam = plot.Steam({-4.9f, 4.3f}, 0);
  Object& table = plot.Prop("table", kTableFoot);
  LayPlace(plot, house, kLeft);
  LayPlace(plot, house, kRight);

  plot.Stars(plot.Prop("star1", {0, -1}), blossom);
  plot.Decoration(plot.Prop("deco", {5, -4.12f}));
  AddBuildShow(plot, house,
               {{0.1f, Entrance::Unfold, {&deck}},
                {0.6f, Entrance::Drop, {&teapot}},
                {1.2f, Entrance::Sprout, {&table}},
                {1.5f, Entrance::Unfold, {&steam}}});
}

}  // namespace tovalin
