/*
 * Shows exactly one of three panels; money decides first, a cat's absence only without it.
 */
#include "game/progression/outings/OutingWindow.h"

#include "engine/Object.h"

namespace tovalin {

void OutingWindow::OpenWithMoney(bool moneyExsit, bool catExist) {
  noMoneyWithoutCat->SetActive(!moneyExsit && !catExist);
  noMoney->SetActive(!moneyExsit && catExist);
  existMoney->SetActive(moneyExsit);
}

}  // namespace tovalin
