/*
 * Lays out the fish bowl between two pairs of seats, and fills it with fish and bubbles. There are
 * two ways in, one ending at the front row and one at the back, and two ways out.
 */
#include "engine/draw/Particles.h"
#include "game/village/ambient/DoctorFish.h"
#include "game/village/facilities/FishBowlCtrl.h"
#include "scenes/facilities/Facilities.h"
#include "scenes/facilities/Plot.h"

namespace tovalin {
namespace {

// Between the water and the glass: three fish and their bubbles.
void AddBowl(Plot& plot) {
  constexpr const char* kFish[] = {"fish-gold", "fish-pink", "fish-lemon"};
  constexpr Rect kWater{{-1.7f, 1.5f}, {1.7f, 3.8f}};
  // Depth -0.9 puts the bowl behind the front row at -2.5 and in front of the back row at 0.4.
  Object& bowl = plot.Group("bowl", {}, -0.9f);
  // The parts get no order of their own within the group, so they are attached from back to front,
  // and the glass comes last.
  plot.Attach(bowl, "bowl");
  for (int id = 0; id < std::ssize(kFish); ++id) {
    auto& fish = plot.Attach(bowl, kFish[id], {0, 2.5f}).Add<DoctorFish>();
    // The bounds do not go through At: they are in the same measure as the starting point {0,
    // 2.5}, which lies inside them.
    fish.moveLimitBounds = kWater;
    fish.fishID = id;
  }
  bowl.AddChild("bubbles", {0.6f, 1})
      .Add<Particles>(ParticleStyle{
          .pictures = {plot.Drawing("bubble")},
          .rate = 1.5f,
          .lifetime = {3},
          .size = {0.2f, 0.35f},
          .speed = {0.9f, 1.1f},
          .spread = 16,
          .area = {1.5f, 0},
          .playOnEnable = true,
      });
  plot.Attach(bowl, "glass");
}

}  // namespace

void BuildFishBowl(Scene& scene) {
  // Cats reach both rows from the left, so that those who sit on the left face the bowl.
  constexpr Vec2 kFrontRow{-4.2f, -3};
  constexpr Vec2 kBackRow{-5.2f, 0.3f};
  constexpr Vec2 kCorner{-1.6f, -3.9f};
  constexpr Vec2 kSide{-5.2f, -1.6f};
  Plot plot(scene, facility::kFishBowl, "fish-bowl");
  auto& bowl =
      plot.Open<FishBowlCtrl>({{-3.3f, -2.5f}, {-4.3f, 0.4f}, {3.3f, -2.5f}, {4.3f, 0.4f}});
  bowl.route1 = plot.RouteIn({kCorner, kFrontRow});
  bowl.route2 = plot.RouteIn({kCorner, kSide, kBackRow});
  bowl.outRoute = plot.RouteOut({{0, -3.6f}});
  bowl.outRoute2 = plot.RouteOut({{-3.4f, 0.1f}, {-2.4f, -1.5f}, {0, -3.6f}});

  plot.Piece("rug", Plot::kFlat);
  AddBowl(plot);

  plot.Stars(plot.Prop("star1", {-4, 2.4f}), plot.Prop("star2", {5, -4.2f}));
  plot.Decoration(plot.Prop("deco", {4.4f, 2.6f}));
}

}  // namespace tovalin
