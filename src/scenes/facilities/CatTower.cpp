/*
 * Lays out the cat tower, with one foot point for both the way in and the way out.
 */
#include "game/village/facilities/CatTowerCtrl.h"
#include "scenes/facilities/Facilities.h"
#include "scenes/facilities/Plot.h"

namespace tovalin {

void BuildCatTower(Scene& scene) {
  // Higher than the topmost seat at 4.3, so the tower, which is one drawing, stays behind all four
  // cats.
  constexpr float kBack = 5;
  constexpr Vec2 kFoot{0.2f, -3.5f};
  Plot plot(scene, facility::kCatTower, "tower");
  auto& tower =
      plot.Open<CatTowerCtrl>({{-2.6f, -1.5f}, {1.8f, 0.3f}, {-2.4f, 2.3f}, {1.8f, 4.3f}});
  tower.route = plot.RouteIn({kFoot});
  tower.outRoute = plot.RouteOut({kFoot});

  Object& flag = plot.Prop("star2", {-4, 2.5f}, kBack);
  Object& pompom = plot.Prop("pompom", {3.6f, 4}, kBack);
  Sway(pompom, 12, 2.2f);
  plot.Piece("tower", kBack);

  plot.Stars(plot.Piece("star1", kBack), flag);
  plot.Decoration(plot.Prop("deco", {5, -2.4f}));
}

}  // namespace tovalin
