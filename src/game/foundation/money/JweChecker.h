#pragma once

#include <vector>
#include "game/foundation/money/Gems.h"
#include "game/foundation/save/SaveFile.h"

namespace tovalin {

class BuyManager;
class GameSaveLoad;
class MoneyCalVal;
class ShopManager;

// The gem wallet. Gems are never stored as a balance: it is worked out from two ledgers of
// counters, so a restored save cannot disagree with its own purchases.
class JweChecker : public DataManager {
 public:
  void Init();
  void LoadData();
  void SaveData();
  void SaveIfChanged();

  int JweNow() const { return GetJwe() - GetJweUsed(); }
  int GetJwe() const;
  int GetJweUsed() const;

  void AddEarn(GemEarn kind);
  void AddJweByCoupon(int jwe);

  // Spends the price of `kind`. Refuses, changing nothing, when the balance is short. The payment
  // is stored right after the player record, by the end of the frame, so a crash cannot take the
  // gems and what they bought.
  [[nodiscard]] bool UseJwe(GemSpend kind);

  // Both are 0 for a kind that does not exist.
  static int GetEarnCashByNum(GemEarn kind);
  static int GetUseCashByNum(GemSpend kind);

  // The starting amount with every gift since, the last facility built before the wallet was set
  // up, and then a count for each `GemEarn`.
  std::vector<int> jweCheckList;
  std::vector<int> jweUsedList;  // A count for each `GemSpend`.

  static const SaveFile<std::vector<int>> earningsFile, spendingsFile;

  GameSaveLoad* gsl = nullptr;
  BuyManager* bm = nullptr;
  MoneyCalVal* mcv = nullptr;
  ShopManager* sm = nullptr;

 private:
  REFERENCES(gsl, bm, mcv, sm);

  void OnLateFrame() override;
  void ShowBalance();

  bool unsaved_ = false;
};

}  // namespace tovalin
