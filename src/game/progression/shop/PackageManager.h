#pragma once

#include <vector>
#include "base/Decimal.h"
#include "game/foundation/save/DataManager.h"

namespace tovalin {

class TestCheck;

// The packages, as they are stored. Those from `Cat` to `AwayCat` bring the special cat whose kind
// is their number negated.
struct PackageId {
  enum : int { Starter, Cat, IncomeCat, AwayCat, Letter, NoAds };
  static constexpr int kCount = 6;
};

// The packages that the player owns, and their lasting effects.
class PackageManager : public DataManager {
 public:
  PackageManager() : DataManager("cats") {}

  void Init();
  void LoadData();
  void SaveData();

  // Restores an owned package without its one-time gifts. An unknown number is ignored.
  void AddPackageFromServer(int num);

  bool Owns(int num) const;
  // Whether the package can still be bought.
  bool CheckClickable(int num) const { return !Owns(num); }

  // The factor on every facility's income.
  Decimal GetPackageEffectForDevMoney() const;
  // The minutes added to the longest rewarded absence.
  int GetPackageEffectForReturnMoney() const;

  std::vector<int> packageNumList;  // In the order granted.
  std::vector<int> catList;         // The kinds of the special cats.

  TestCheck* tc = nullptr;

 private:
  REFERENCES(tc);
};

}  // namespace tovalin
