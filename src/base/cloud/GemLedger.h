#pragma once

#include <vector>

// The rules of the gem wallet's two ledgers. Gems are never stored as a balance: it is worked out
// from a ledger of earnings and one of spendings, so a restored save cannot disagree with its own
// purchases.
//
// The earnings hold the starting amount with every gift since, the last facility built before the
// wallet was set up, and then a count for each kind of earning (`GemEarn`). The spendings hold a
// count for each kind of spending (`GemSpend`). An entry that a ledger lacks counts as none.

namespace tovalin::gems {

inline constexpr int kStartingEntry = 0;
inline constexpr int kLastUnpaidFacilityEntry = 1;
inline constexpr int kEarningEntries = 5;
inline constexpr int kSpendingKinds = 6;
inline constexpr int kProducts = 11;  // Five gem bundles, then the packages.
// Far beyond any game, and low enough for no sum to overflow.
inline constexpr int kMost = 500'000'000;

bool IsSoundEarnings(const std::vector<int>& earnings);
bool IsSoundSpendings(const std::vector<int>& spendings);

// What one count of an entry earns or costs; 0 for an entry that is no kind.
int PerEarning(int entry);
int PerSpending(int kind);

// The gems that building facility `devNum` gives, and those that store product `item` gives.
int ForBuilding(int devNum);
int OfProduct(int item);

// With `bought` gems paid for and the facilities up to `devCnt` built.
int Earned(const std::vector<int>& earnings, int bought, int devCnt);
int Spent(const std::vector<int>& spendings);

}  // namespace tovalin::gems
