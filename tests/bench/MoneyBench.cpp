#include <benchmark/benchmark.h>
#include "bench/Allocations.h"
#include "engine/ui/Label.h"
#include "game/foundation/money/Money.h"
#include "game/foundation/money/MoneyTextUtil.h"
#include "support/TestGame.h"

namespace tovalin {
namespace {

// Compare, pay, raise the cost and the income, and add the income.
void LevelUpStep(benchmark::State& state) {
  const CountAllocations allocations(state);
  for (auto _ : state) {
    LimitVal balance(812.3456f, 7);
    LimitVal cost(934.5678f, 6);
    LimitVal income(56.78912f, 5);
    benchmark::DoNotOptimize(balance);
    benchmark::DoNotOptimize(cost);
    benchmark::DoNotOptimize(income);
    if (Money::CompareLimitVal(balance, cost) >= 0)
      balance = Money::LimitValCal(false, balance, cost);
    cost = cost.Times(1.2_dec);
    income = income.Times(1.1_dec);
    balance = Money::LimitValCal(true, balance, income);
    benchmark::DoNotOptimize(balance);
    benchmark::DoNotOptimize(cost);
  }
}
BENCHMARK(LevelUpStep);

void WriteMoneyLabel(benchmark::State& state) {
  TestGame game([](Scene&) {});
  Label& label = game.scene().canvas().AddChild().Add<Label>();
  const auto write = [&](float num) {
    MoneyTextUtil::SetMoneyNonAlloc(&label, num, 27, "money", /*withSprite=*/true, "sec");
  };
  write(999);
  float num = 1;
  const CountAllocations allocations(state);
  for (auto _ : state) write(num = num < 900 ? num * 1.01f : 1);
}
BENCHMARK(WriteMoneyLabel);

}  // namespace
}  // namespace tovalin
