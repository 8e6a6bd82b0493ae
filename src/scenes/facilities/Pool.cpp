/*
 * Builds the pool with its seats, routes and drawings, and a cat on a lounger that is handed to
 * `TotalManager`. The edge of the pool is both the end of the way in and, in world coordinates,
 * `inPos`.
 */
#include "engine/Scene.h"
#include "game/coats/CatKind.h"
#include "game/village/TotalManager.h"
#include "game/village/facilities/PoolCtrl.h"
#include "scenes/cats/Cats.h"
#include "scenes/facilities/Facilities.h"
#include "scenes/facilities/Plot.h"

namespace tovalin {
namespace {

// A cat that has the lounger to itself for good.
Object& AddSunbather(Plot& plot) {
  constexpr Vec2 kLounger{2.6f, 3};
  plot.Prop("lounger", kLounger);
  // The cat lies at y 3.85 but is sorted at the lounger's 3. Having been added after the lounger,
  // it is drawn on top; sorted by its own y it would vanish behind.
  Object& cat = plot.Group("sunbather", kLounger + Vec2{-0.2f, 0.85f}, kLounger.y);
  AddCat(cat, {.kind = CatKind::Silver}, "LayDown_Act")
      .Play(Track::Face, "Satisfied_Face", Loop::Yes);
  cat.SetActive(false);
  return cat;
}

}  // namespace

void BuildPool(Scene& scene) {
  constexpr Vec2 kEdge{0.3f, -3.9f};
  Plot plot(scene, facility::kPool, "pool");
  auto& pool = plot.Open<PoolCtrl>({{-1.3f, 0.5f}, {1.9f, 0.4f}, {-2.6f, -1.3f}, {2.2f, -1.6f}});
  pool.route = plot.RouteIn({kEdge});
  pool.outRoute = plot.RouteOut({});
  pool.outPos = plot.At({-0.2f, -1.2f});
  pool.inPos = plot.At(kEdge);

  plot.Piece("basin", Plot::kFlat);
  plot.Prop("parasol", {-4.4f, 2});
  // The cat starts inactive, and this pointer is how the manager reaches it.
  scene.Manager<TotalManager>().poolCat = &AddSunbather(plot);

  Object& duck = plot.Prop("star1", {4.6f, -3.4f});
  Object& palm = plot.Prop("star2", {-0.2f, 3.2f});
  Sway(palm, 1.5f, 5);
  plot.Stars(duck, palm);
  plot.Decoration(plot.Prop("deco", {5, 0.6f}, 1.5f));
}

}  // namespace tovalin
