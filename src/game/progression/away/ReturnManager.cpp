#include "game/progression/away/ReturnManager.h"

namespace tovalin {

// TODO: only the outline stands.

void ReturnManager::SetShowReturnGetBtn(bool /*secMoney*/) {}

bool ReturnManager::TryGetReturnMoneyForPush(LimitVal& money, int& minutes) {
  money = {};
  minutes = 0;
  return true;
}

void ReturnManager::ChangeText() {}

}  // namespace tovalin
