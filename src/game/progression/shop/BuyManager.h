#pragma once

#include <vector>
#include "base/Event.h"
#include "base/cloud/GemLedger.h"
#include "game/foundation/save/SaveFile.h"

namespace tovalin {

class MoneyCalVal;

// The products that the store has granted: five gem bundles, and then the packages.
class BuyManager : public DataManager {
 public:
  static constexpr int kProductCount = gems::kProducts;
  static constexpr int kFirstPackageProduct = 5;

  void LoadData();
  void SaveData();

  // Records one purchase, whose gems count from then on.
  void ItemBuy(int itemNum, MoneyCalVal* mcv);

  int GetCashBought() const;
  static int GemsOf(int itemNum);

  std::vector<int> items;  // A product number for each purchase.
  Event<int> onPurchased;

  static const SaveFile<std::vector<int>> file;
};

}  // namespace tovalin
