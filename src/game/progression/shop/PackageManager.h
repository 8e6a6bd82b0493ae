#pragma once

#include <vector>
#include "base/Decimal.h"
#include "game/foundation/save/DataManager.h"

namespace tovalin {

class Button;
class CameraZoomMove;
class GameSaveLoad;
class Label;
class LetterManager;
class Money;
class MoneyCalVal;
class ShopManager;
class TestCheck;
class TotalManager;

// The packages, as they are stored. Those from `Cat` to `AwayCat` bring the special cat whose kind
// is their number negated.
struct PackageId {
  enum : int { Starter, Cat, IncomeCat, AwayCat, Letter, NoAds };
  static constexpr int kCount = 6;
};

// The packages that the player owns, and their lasting effects.
class PackageManager : public DataManager {
 public:
  void Init();
  void LoadData();
  void SaveData();

  // Restores an owned package without its one-time gifts. An unknown number is ignored.
  void AddPackageFromServer(int num);

  // Grants a package that is not yet owned, with its one-time gifts. An unknown or owned one
  // changes nothing.
  void BuyPackage(int num);
  // The special cat of package `num` comes to the village.
  void AddNewCat(int num);

  bool Owns(int num) const;
  // Whether the package can still be bought.
  bool CheckClickable(int num) const { return !Owns(num); }
  // Each package's button, as far as it is still to be bought.
  void CheckClickable();

  // The factor on every facility's income.
  Decimal GetPackageEffectForDevMoney() const;
  // The minutes added to the longest rewarded absence.
  int GetPackageEffectForReturnMoney() const;

  std::vector<int> packageNumList;  // In the order granted.
  std::vector<int> catList;         // The kinds of the special cats.

  TestCheck* tc = nullptr;
  // The shop sets these; without a shop, packages are only loaded and restored.
  MoneyCalVal* mcv = nullptr;
  Money* money = nullptr;
  GameSaveLoad* gsl = nullptr;
  ShopManager* sm = nullptr;
  LetterManager* lm = nullptr;
  CameraZoomMove* cam = nullptr;
  TotalManager* tm = nullptr;
  std::vector<Button*> packageBtnList;     // By package.
  std::vector<Label*> packageBtnTextList;  // By package, where one has a label.

 private:
  REFERENCES(tc);
};

}  // namespace tovalin
