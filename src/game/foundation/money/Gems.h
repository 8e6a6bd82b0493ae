#pragma once

namespace tovalin {

// The ways of earning a fixed amount of gems, by their entry in the wallet's ledger of earnings.
enum class GemEarn : int { Ad = 2, ThanksGift = 3, CollectionReward = 4 };

// What gems can buy, by its entry in the wallet's ledger of spendings.
enum class GemSpend : int {
  CoinsOneHour = 0,
  CoinsTwelveHours = 1,
  Box = 2,
  Energy = 3,
  CoinsThreeHours = 4,
  CoinsSixHours = 5,
};

}  // namespace tovalin
