/*
 * Fills the table of cat prices, by loading the packed file or, with the test switch on, by
 * rebuilding it through the companion component.
 */
#include "game/foundation/money/CatMoneyDataManager.h"

#include <stdexcept>
#include "game/foundation/save/BalanceTables.h"
#include "game/foundation/save/TestCheck.h"
#include "platform/Platform.h"

namespace tovalin {

std::vector<LimitVal> CatMoneyDataManagerTest::Init() {
  return tables::kCatPrices.Rebuild(platform());
}

FileSettings CatMoneyDataManagerTest::Setting() const {
  return tables::kCatPrices.file.Setting(platform().settings);
}

void CatMoneyDataManager::LoadData() {
  try {
    catMoney = tables::kCatPrices.Load(platform());
  } catch (const std::runtime_error&) {
    // With the test switch on this rebuilds the table. Otherwise it loads once more, and a second
    // failure goes on to the caller.
    Init();
  }
}

void CatMoneyDataManager::Init() {
  catMoney = tc->isTest ? cmdmTest->Init() : tables::kCatPrices.Load(platform());
}

FileSettings CatMoneyDataManager::Setting() const { return cmdmTest->Setting(); }

}  // namespace tovalin
