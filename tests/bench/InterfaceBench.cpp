#include <charconv>

#include "bench/Allocations.h"
#include "engine/Runtime.h"
#include "scenes/kit/Kit.h"
#include "support/TestGame.h"

namespace tovalin {
namespace {

// Lays out a window of 48 cards whose title counts up, as the balance does.
void LayOutLongWindow(benchmark::State& state) {
  Label* counter = nullptr;
  TestGame game([&counter](Scene& scene) {
    const Window frame = Kit(scene).Window("cats");
    frame.win->SetActive(true);
    counter = frame.title.Shows("<sprite=2> 0123456789");
    const auto list = frame.body.List();
    for (int i = 0; i < 48; ++i) {
      const auto card = list.Card();
      card.Portrait("ui/cat");
      card.Paragraph().Shows("A ginger cat who likes the sauna better than the pool.");
      card.Button("invite").TwoLines().Shows("Invite");
    }
  });
  game.runtime().DrawNow();

  std::array<char, 16> digits;
  int count = 0;
  const CountAllocations allocations(state);
  for (auto _ : state) {
    counter->SetText({digits.data(), std::to_chars(digits.begin(), digits.end(), ++count).ptr});
    game.runtime().Pose();
  }
}
BENCHMARK(LayOutLongWindow)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tovalin
