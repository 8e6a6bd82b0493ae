#pragma once

#include <vector>
#include "engine/Component.h"
#include "game/foundation/money/LimitVal.h"
#include "platform/SaveStore.h"

namespace tovalin {

class TestCheck;

// The converter of the cat prices, for developer builds.
class CatMoneyDataManagerTest : public Component {
 public:
  // Reads the prices from their source and packs them.
  std::vector<LimitVal> Init();
  FileSettings Setting() const;
};

// The table of cat prices.
class CatMoneyDataManager : public Component {
 public:
  void LoadData();
  void Init();
  FileSettings Setting() const;

  std::vector<LimitVal> catMoney;  // By the number of cats that the player has.

  TestCheck* tc = nullptr;
  CatMoneyDataManagerTest* cmdmTest = nullptr;

 private:
  REFERENCES(tc, cmdmTest);
};

struct CatPercentData {};

// The income factor of a cat, which is the same for all of them.
class CatPercentDataManager : public Component {
 public:
  static constexpr float GetCatPercent(int /*num*/) { return 1.75f; }
};

}  // namespace tovalin
