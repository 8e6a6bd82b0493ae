#pragma once

#include <array>
#include <optional>

#include "base/DateTime.h"
#include "engine/Component.h"
#include "game/foundation/money/LimitVal.h"

namespace tovalin {

class ADButton;
class Button;
class ClickEffect;
class GameSaveLoad;
class Label;
class MoneyCalVal;
class SoundClick;

// The reward for the time spent away: a minute's income for each minute away, up to a cap that
// skills, a toy and a package raise, and twice that after an ad. The time runs from the stamp of
// leaving in the player record to the moment the return was noticed.
class ReturnManager : public Component {
 public:
  static constexpr int kDoubled = 2;

  // Shows the return button if at least a whole minute has passed since the game was left.
  void SetShowReturnGetBtn(bool secMoney);
  // Works the reward out and shows the window. Paying pays that very amount.
  void GetReturnReward();
  // `x2` is `kDoubled` after the ad.
  void GetRewardByBtn(int x2);
  void CloseWin();

  // The most minutes that count.
  int GetMaxReturnMinutesTime() const;
  // What the reminder to come back announces: the reward of a full absence, and when it is due.
  bool TryGetReturnMoneyForPush(LimitVal& returnMoney, int& returnMinutesTime);
  void ChangeText();

  ClickEffect* ce = nullptr;
  SoundClick* sc = nullptr;
  MoneyCalVal* moneyCalVal = nullptr;
  GameSaveLoad* gsl = nullptr;
  Button* infoBtn = nullptr;
  Object* infoDesc = nullptr;
  Object* bg = nullptr;
  Object* rw = nullptr;
  Label* time = nullptr;     // The minutes counted.
  Label* timeMax = nullptr;  // The cap.
  Label* money = nullptr;
  Button* get = nullptr;
  Button* returnBtn = nullptr;
  Button* x = nullptr;
  ADButton* getx2 = nullptr;
  std::array<Label*, 8> texts{};

  LimitVal reward;
  int minMaxToySkill = 0;
  std::optional<DateTime> startGameTime;  // When the return was noticed.

 private:
  REFERENCES(ce, sc, moneyCalVal, gsl, infoBtn, infoDesc, bg, rw, time, timeMax, money, get,
             returnBtn, x, getx2, texts);

  void OnCreate() override;
  void OnStart() override { SetShowReturnGetBtn(true); }

  int MinutesAway() const;
  void NothingToPay();
};

// Marks the window of the reward for time away; it is run by `ReturnManager`.
class ReturnWindow : public Component {};

}  // namespace tovalin
