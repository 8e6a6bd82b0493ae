/*
 * Gem totals are worked out from counts in a ledger multiplied by fixed tables. `Lookup` guards
 * every table and ledger access, so short ledgers and unknown entries add nothing. The totals do
 * not check their input; the soundness checks set the limits that keep the sums within an `int`.
 */
#include "base/cloud/GemLedger.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "base/cloud/Bounds.h"

namespace tovalin::gems {
namespace {

// The first two entries are zero because those ledger places hold an amount and a facility number,
// not counts.
constexpr std::array<int, kEarningEntries> kEarnings{0, 0, 30, 40, 10};
constexpr std::array<int, kSpendingKinds> kPrices{35, 300, 200, 150, 100, 180};
constexpr std::array<int, bounds::kFacilities> kBuildGems{15,  15,  15,  15,  30,  50,  60, 80,
                                                          100, 150, 200, 300, 350, 400, 500};
constexpr std::array<int, kProducts> kProductGems{100,  500,  1100, 5650, 12650, 300,
                                                  2100, 3200, 5400, 0,    0};

// With every spending at this limit the sum is 965 * 1,000,000 = 965,000,000, which fits in an
// `int`.
constexpr int kMostCounted = 1'000'000;

bool IsCount(int count) { return count >= 0 && count <= kMostCounted; }

int Lookup(const auto& table, int entry) {
  return entry >= 0 && static_cast<std::size_t>(entry) < table.size() ? table[entry] : 0;
}

int Worth(const auto& amounts, const std::vector<int>& counts) {
  int sum = 0;
  for (std::size_t i = 0; i < amounts.size(); ++i) {
    sum += amounts[i] * Lookup(counts, static_cast<int>(i));
  }
  return sum;
}

}  // namespace

bool IsSoundEarnings(const std::vector<int>& earnings) {
  const int start = Lookup(earnings, kStartingEntry);
  const int facility = Lookup(earnings, kLastUnpaidFacilityEntry);
  // The `min` keeps the iterator inside a ledger that has fewer than two entries.
  const auto counts =
      earnings.begin() + std::min<std::size_t>(earnings.size(), kLastUnpaidFacilityEntry + 1);
  return start >= 0 && start <= kMost && facility >= -1 && facility < bounds::kFacilities &&
         std::all_of(counts, earnings.end(), IsCount);
}

bool IsSoundSpendings(const std::vector<int>& spendings) {
  return std::ranges::all_of(spendings, IsCount);
}

int PerEarning(int entry) { return Lookup(kEarnings, entry); }
int PerSpending(int kind) { return Lookup(kPrices, kind); }
int ForBuilding(int devNum) { return Lookup(kBuildGems, devNum); }
int OfProduct(int item) { return Lookup(kProductGems, item); }

int Earned(const std::vector<int>& earnings, int bought, int devCnt) {
  int gems = Lookup(earnings, kStartingEntry) + Worth(kEarnings, earnings) + bought;
  // `devCnt` is itself included: with 3 as the last unpaid facility and `devCnt` 5, facilities 4
  // and 5 add 30 + 50 = 80. An entry of -1 starts the payments at facility 0.
  for (int devNum = Lookup(earnings, kLastUnpaidFacilityEntry) + 1; devNum <= devCnt; ++devNum) {
    gems += ForBuilding(devNum);
  }
  return gems;
}

int Spent(const std::vector<int>& spendings) { return Worth(kPrices, spendings); }

}  // namespace tovalin::gems
