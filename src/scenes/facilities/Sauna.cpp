/*
 * Builds the sauna: four seats, a route that is walked in reverse on leaving, and drawings sorted
 * around the cabin wall.
 */
#include "game/village/facilities/SaunaCtrl.h"
#include "scenes/facilities/Facilities.h"
#include "scenes/facilities/Plot.h"

namespace tovalin {

void BuildSauna(Scene& scene) {
  constexpr float kWall = 2;
  constexpr Vec2 kDoorstep{0, -3.2f};
  constexpr Vec2 kMiddle{-0.1f, -1};
  Plot plot(scene, facility::kSauna, "sauna");
  auto& sauna = plot.Open<SaunaCtrl>({{-3, 0.9f}, {3, -2.2f}, {0.7f, 0.9f}, {-3, -2.2f}});
  sauna.route = plot.RouteIn({kDoorstep, kMiddle});
  sauna.outRoute = plot.RouteOut({kMiddle, kDoorstep});

  plot.Piece("cabin", kWall);
  // This steam is in front of the wall, at depth 0; the next shares the wall's depth and shows
  // because it is added later.
  plot.Steam({3.9f, 2.8f}, 0);
  plot.Steam({3.9f, 7.4f}, kWall);

  Object& vane = plot.Prop("star2", {-0.7f, 6.4f}, kWall);
  Sway(vane, 4, 3);
  plot.Stars(plot.Prop("star1", {0, 4.5f}, kWall), vane);
  plot.Decoration(plot.Prop("deco", {3.2f, -4.3f}));
}

}  // namespace tovalin
