/*
 * Lays out the box castle and the show in which it puts itself together. Each seat sorts in front
 * of a drawing at its back and, where the cat should be partly hidden, behind another. The pieces
 * are made first and then handed by pointer to AddBuildShow, which times their entrances.
 */
#include "game/village/facilities/BoxCastleCtrl.h"
#include "scenes/facilities/BuildShow.h"
#include "scenes/facilities/Facilities.h"
#include "scenes/facilities/Plot.h"

namespace tovalin {
namespace {

constexpr Vec2 kKeepTop{-0.2f, 3.8f};
constexpr Vec2 kBastionTop{4.5f, 0.8f};
constexpr Vec2 kWindow{-4.3f, 1.8f};
constexpr Vec2 kInBox{4.1f, -3.4f};

constexpr Vec2 kTowerFoot{-4.16f, -1};
constexpr Vec2 kBoxFoot{kInBox.x, -4.1f};
constexpr float kBehindAll = kKeepTop.y + 0.2f;

// Waypoints shared by every way in and out: before the castle, and at the foot of its ramp.
constexpr Vec2 kForecourt{0, -3.6f};
constexpr Vec2 kRampFoot{0.2f, -2.4f};

}  // namespace

void BuildBoxCastle(Scene& scene) {
  Plot plot(scene, facility::kBoxCastle, "box-castle");
  auto& castle = plot.Open<BoxCastleCtrl>({kKeepTop, kBastionTop, kWindow, kInBox});
  castle.route = plot.RouteIn({kForecourt});
  castle.outRoute = plot.RouteOut({kForecourt});
  castle.startPos = {plot.At({1.2f, -3.7f}), plot.At({-4.1f, -0.9f})};
  // The climb in order: from the ramp's foot past the bastion to {2, 3.8}, level with the seat on
  // the keep.
  castle.nextPos = plot.Points({kRampFoot, {3.2f, 0.6f}, {4.1f, 1.2f}, {2, 3.8f}});
  castle.camPos = {plot.At({0, -10}), plot.At({0, 2})};

  Object& bunting = plot.Prop("star1", {0, 5}, kBehindAll);
  Object& keep = plot.Prop("keep", {0, -0.5f}, kBehindAll);
  Object& bastion = plot.Prop("bastion", {4.2f, -1}, kBehindAll);
  Object& ramps = plot.Prop("ramps", {1.6f, -2.2f}, kBehindAll);
  Object& battlement = plot.Prop("battlement", {0, 3.12f}, kKeepTop.y - 0.1f);
  // The cat at the window sits at 1.8, so the inside at 4 lies behind it and the tower, sorted by
  // its foot at -1, in front.
  Object& inside = plot.Prop("tower-inside", kTowerFoot, kBehindAll);
  Object& tower = plot.Prop("tower", kTowerFoot);
  Object& box = plot.Prop("box", kBoxFoot, kInBox.y + 0.1f);
  Object& boxFront = plot.Prop("box-front", kBoxFoot);

  plot.Stars(bunting, plot.Prop("star2", {kTowerFoot.x, 5.44f}, kTowerFoot.y));
  plot.Decoration(plot.Prop("deco", {-4.6f, -3.5f}));
  // A front and its back share a step, or they would come apart on the way down.
  AddBuildShow(plot, castle,
               {{0.1f, Entrance::Drop, {&box, &boxFront}},
                {0.45f, Entrance::Drop, {&bastion}},
                {0.8f, Entrance::Drop, {&keep, &battlement}},
                {1.15f, Entrance::Drop, {&inside, &tower}},
                {1.5f, Entrance::Sprout, {&ramps}}});
}

}  // namespace tovalin
