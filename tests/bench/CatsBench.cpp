#include "bench/Allocations.h"
#include "desktop/sdl/SdlGraphics.h"
#include "engine/Camera.h"
#include "engine/Runtime.h"
#include "game/coats/CatKind.h"
#include "game/foundation/save/PlayerData.h"
#include "scenes/cats/Cats.h"
#include "support/TestGame.h"

namespace tovalin {
namespace {

// A frame of so many cats and nothing else, all in sight: with and without drawing it.
void CatsInSight(benchmark::State& state) {
  TestGame game([count = state.range(0)](Scene& scene) {
    scene.camera().size = 20;
    Random random(1);
    for (int i = 0; i < count; ++i) {
      const Vec2 place = random.PointIn({{-9, -18}, {9, 16}});
      AddCat(scene.world().AddChild({}, place), {i % kCatKindCount, i}, "Walk_Act");
    }
  });
  Runtime& runtime = Runtime::Current();
  runtime.DrawNow();
  const CountAllocations allocations(state);
  for (auto _ : state) {
    runtime.RunFrame(state.range(1) ? Draw::Yes : Draw::No);
    if (state.range(1)) game.graphics().Finish();
  }
}
BENCHMARK(CatsInSight)
    ->ArgNames({"cats", "drawn"})
    ->ArgsProduct({{0, PlayerData::kMaxCats}, {0, 1}})
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tovalin
