#include <tuple>
#include <vector>

#include "bench/Allocations.h"
#include "desktop/sdl/SdlGraphics.h"
#include "engine/draw/Renderer.h"
#include "game/foundation/money/MoneyPop.h"
#include "game/foundation/money/MoneyPopManager.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/village/TotalManager.h"
#include "game/village/cats/CatCtrl.h"
#include "support/TestGame.h"

namespace tovalin {
namespace {

void EnterFullVillage(TestGame& game) {
  game.Do("include play/steps/enter-full-village.play\nwait 90");
}

// What a frame may begin or end: a step of a cat's visit, play, stroll or outing, a bubble, a save.
auto Events(TestGame& game) {
  using Step =
      std::tuple<int, bool, bool, bool, bool, bool, bool, std::size_t, std::size_t, bool, Vec2>;
  std::vector<Step> steps;
  for (const CatCtrl* cat : game.Get<TotalManager>().catList) {
    steps.emplace_back(cat->toDoNum, cat->isUsing, cat->isWaiting, cat->isPlaying,
                       cat->isPlayStarted, cat->isOuting, cat->IsActive(), cat->route.size(),
                       cat->routeSquare.size(), static_cast<bool>(cat->catPosArrivedAct),
                       cat->movement);
  }
  int bubbles = 0;
  for (const MoneyPop* pop : game.Get<TotalManager>().moneyPopManager->popList)
    bubbles += pop->isOn;
  return std::tuple(steps, bubbles, game.Get<GameSaveLoad>().data.moneyNum);
}

// The rules of one frame, with all 48 cats about their business.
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

// The same frames, sorted: one in which nothing begins or ends should not allocate. Its counters
// are the share of frames that are quiet, and the share of quiet ones that allocated all the same.
void VillageQuietFrame(benchmark::State& state) {
  TestGame game;
  EnterFullVillage(game);
  double quiet = 0;
  double allocating = 0;
  for (auto _ : state) {
    const auto before = Events(game);
    const std::size_t allocations = AllocationCount();
    game.RunFrame();
    const bool allocated = AllocationCount() != allocations;
    if (Events(game) == before) {
      ++quiet;
      allocating += allocated;
    }
  }
  state.counters["quiet_frames"] = {quiet, benchmark::Counter::kAvgIterations};
  state.counters["quiet_frames_allocating"] = quiet > 0 ? allocating / quiet : 0;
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
