#include "bench/Allocations.h"
#include "desktop/sdl/SdlGraphics.h"
#include "engine/draw/Renderer.h"
#include "support/TestGame.h"

namespace tovalin {
namespace {

void EnterFullVillage(TestGame& game) {
  game.Do("include play/steps/enter-full-village.play\nwait 90");
}

// The rules of one frame, with all 48 cats about their business. Only the frames in which a visit,
// a play or a save begins or ends should allocate.
void VillageFrame(benchmark::State& state) {
  TestGame game;
  EnterFullVillage(game);
  double allocating = 0;
  for (auto _ : state) {
    const std::size_t before = AllocationCount();
    game.RunFrame();
    allocating += AllocationCount() != before;
  }
  state.counters["frames_allocating"] = {allocating, benchmark::Counter::kAvgIterations};
}
BENCHMARK(VillageFrame)->Unit(benchmark::kMicrosecond);

// A whole frame at 540x960, zoomed out over the home square, until its pixels are there.
void VillageDrawnFrame(benchmark::State& state) {
  TestGame game;
  EnterFullVillage(game);
  game.Do("wheel -20\nwait 3 draw");
  for (auto _ : state) {
    game.RunFrame(Draw::Yes);
    game.graphics().Finish();
  }
  state.counters["draw_calls"] = game.runtime().renderer().drawCalls();
}
BENCHMARK(VillageDrawnFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace tovalin
