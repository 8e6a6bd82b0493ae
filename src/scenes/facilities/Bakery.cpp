/*
 * Lays out the bakery on its plot: four seats, the ways in and out, and the drawings around them.
 * The seat constants go into the seat list and into the depths alike, so a moved seat takes the
 * sorting of its drawings along.
 */
#include "game/village/facilities/BakeryCtrl.h"
#include "scenes/facilities/Facilities.h"
#include "scenes/facilities/Plot.h"

namespace tovalin {
namespace {

constexpr Vec2 kBasket{-3.7f, -2.9f};
constexpr Vec2 kPancakes{4.3f, -1.4f};
constexpr Vec2 kOvenTop{3, 2.6f};
constexpr Vec2 kRoof{-0.6f, 4.8f};

constexpr float kBehindAll = kRoof.y + 0.1f;

}  // namespace

void BuildBakery(Scene& scene) {
  Plot plot(scene, facility::kBakery, "bakery");
  auto& bakery = plot.Open<BakeryCtrl>({kBasket, kPancakes, kOvenTop, kRoof});
  bakery.route = plot.RouteIn({});
  bakery.jumpPos = {plot.At({0.3f, -3.7f}), plot.At({0.6f, -3.7f})};
  bakery.outRoute = plot.RouteOut({{0.45f, -3.8f}});

  plot.Piece("yard", Plot::kFlat);
  Object& pretzel = plot.Prop("star2", {-3.16f, 4.88f}, kBehindAll);
  Sway(pretzel, 4, 3.2f);
  plot.Prop("shop", {-2, 0}, kBehindAll);
  plot.Prop("oven", {3.3f, 0}, kBehindAll);
  plot.Steam({4.82f, 4.3f}, kBehindAll);
  plot.Prop("pancakes", {kPancakes.x, -2.8f}, kPancakes.y + 0.1f);
  // A cat in the basket sits at -2.9, between the back at -2.8 and the front at -3; a lower y
  // sorts nearer the viewer.
  plot.Prop("basket", {kBasket.x, -3.36f}, kBasket.y + 0.1f);
  plot.Prop("basket-front", {kBasket.x, -3.36f}, kBasket.y - 0.1f);

  plot.Stars(plot.Prop("star1", {-5.36f, -0.84f}), pretzel);
  plot.Decoration(plot.Prop("deco", {0.96f, -1.84f}));
}

}  // namespace tovalin
