/*
 * Keeps one entry per purchase and derives the bought gems by summing over the entries instead of
 * storing a total.
 */
#include "game/progression/shop/BuyManager.h"

#include "game/foundation/money/MoneyCalVal.h"
#include "game/foundation/save/SaveFile.h"
#include "platform/Analytics.h"
#include "platform/Platform.h"

namespace tovalin {

const SaveFile<std::vector<int>> BuyManager::file{"/bd/bd.bytes"};

void BuyManager::LoadData() { file.Read(items, *this); }

void BuyManager::SaveData() { file.Write(items, *this); }

void BuyManager::ItemBuy(int itemNum, MoneyCalVal* mcv) {
  platform().analytics.LogEvent("Buy Item", {{"ItemID", itemNum}});
  items.push_back(itemNum);
  // The list is saved before mcv and the listeners are called.
  SaveData();
  mcv->SetJwe();
  onPurchased.Raise(itemNum);
}

int BuyManager::GemsOf(int itemNum) { return gems::OfProduct(itemNum); }

int BuyManager::GetCashBought() const {
  int gems = 0;
  // A product bought twice counts twice, because items keeps duplicates.
  for (const int item : items) gems += GemsOf(item);
  return gems;
}

}  // namespace tovalin
