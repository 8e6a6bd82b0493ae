#include "Allocations.h"
#include "desktop/sdl/SdlGraphics.h"
#include "engine/draw/Renderer.h"
#include "support/TestGame.h"

namespace tovalin {
namespace {

void EnterFullVillage(TestGame& game) {
  game.Do("include play/steps/enter-full-village.play\nwait 90");
}

// The rules of one frame, with all 48 cats about their business.
void VillageFrame(benchmark::State& state) {
  TestGame game;
  EnterFullVillage(game);
  CountAllocations allocations(state);
  for (auto _ : state) game.RunFrame();
}
BENCHMARK(VillageFrame)->Unit(benchmark::kMicrosecond);

// The same when nothing begins or ends: the clock stands, and every per-frame call still runs.
void VillageQuietFrame(benchmark::State& state) {
  TestGame game;
  EnterFullVillage(game);
  for (int i = 0; i < 10; ++i) game.runtime().RunFrame(Draw::No);
  CountAllocations allocations(state);
  for (auto _ : state) game.runtime().RunFrame(Draw::No);
}
BENCHMARK(VillageQuietFrame)->Unit(benchmark::kMicrosecond);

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
