/*
 * Lays out the fishing game: three seats, a leap to go with each, and a swaying lure on each rod.
 */
#include "game/village/facilities/PlayFishingCtrl.h"
#include "scenes/facilities/Facilities.h"
#include "scenes/facilities/Plot.h"

namespace tovalin {

void BuildFishingGame(Scene& scene) {
  constexpr float kBoat = 1.6f;
  constexpr Vec2 kShore{0, -4};
  // Each fish dangles over the middle of one cat's leap.
  constexpr Vec2 kRodTips[] = {{-2.9f, 4.32f}, {0, 6.92f}, {2.9f, 4.32f}};
  Plot plot(scene, facility::kFishing, "fishing");
  auto& game = plot.Open<PlayFishingCtrl>({{-1.6f, -2.6f}, {1.5f, 0.4f}, {1.6f, -2.7f}});
  // In the order of the seats: the first leap lies between -4.1 and the seat at -1.6, so its
  // middle is -2.85, close to the rod tip at -2.9.
  game.jumpPos = plot.Points({{-4.1f, -2.2f}, {-1.5f, 0.4f}, {4.1f, -2.3f}});
  game.route = plot.RouteIn({kShore});
  game.outRoute = plot.RouteOut({kShore});

  plot.Piece("sea", kBoat);
  Object& lifebuoy = plot.Prop("star1", {0.4f, 2.6f}, kBoat);
  plot.Piece("rods", -1.2f);
  for (int rod = 0; rod < std::ssize(kRodTips); ++rod) {
    Object& lure =
        plot.Prop("lure-" + std::to_string(rod), kRodTips[rod], rod == 1 ? kBoat : -1.2f);
    // Periods of 1.8, 2.1 and 2.4 seconds keep the lures out of step.
    Sway(lure, 10, 1.8f + 0.3f * static_cast<float>(rod));
  }

  plot.Stars(lifebuoy, plot.Prop("star2", {4.9f, -4.4f}));
  plot.Decoration(plot.Prop("deco", {4.7f, 2}));
}

}  // namespace tovalin
