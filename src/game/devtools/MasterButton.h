#pragma once

#include "engine/Component.h"

namespace tovalin {

class Button;
class DevDataManager;
class GameSaveLoad;
class Label;
class LetterManager;
class MoneyCalVal;
class TestCheck;
class Toggle;

// What a control of the developer panel does, by its `btnNum`.
enum class DevAction : int {
  Resources = 0,  // Stars, gems and skill points.
  DoubleCoins = 1,
  Parts = 2,              // Ten parts of every toy and decoration.
  UnitJump = 3,           // 1 at the balance's unit plus 25.
  Boxes = 4,              // One box of each kind.
  IncomeList = 5,         // Shows or hides every facility's income.
  RefreshFacilities = 6,  // Refits the facilities if the data version changed.
  EmptyCoins = 7,
  StorePage = 8,
  AdLetterWithoutAd = 9,
  SignInSwitch = 10,
  TutorialSwitch = 12,
  LoadTestSwitch = 13,
  SaveFunctionSwitch = 14,
  BanCheckSwitch = 16,
  AdLetter = 17,  // Paid as after an ad.
  FreeLetter = 18,
};

// One control of the developer panel. A button acts when tapped; a switch shows its build flag and
// writes every change back into it.
class MasterButton : public Component {
 public:
  static constexpr int kUnitJump = 25;
  static constexpr int kParts = 10;
  static constexpr int kStars = 100;
  static constexpr int kThanksGifts = 3000;
  static constexpr int kSkillPoints = 100;

  TestCheck* tc = nullptr;
  Button* btn = nullptr;
  Toggle* toggle = nullptr;
  MoneyCalVal* mcv = nullptr;
  GameSaveLoad* gsl = nullptr;
  int btnNum = -1;
  Label* devMakeNowtext = nullptr;  // For the income list.
  DevDataManager* ddm = nullptr;
  LetterManager* lm = nullptr;

 private:
  REFERENCES(tc, mcv, gsl, ddm, lm);

  void OnStart() override;

  // The flag that a switch stands for, or null.
  bool* Flag() const;
  void Act();
  void ShowIncomeList();
  void PayAdLetterWithoutAd();
};

}  // namespace tovalin
