#pragma once

#include <array>

#include "base/DateTime.h"
#include "engine/Component.h"
#include "game/foundation/money/LimitVal.h"
#include "game/progression/letters/LetterClick.h"

namespace tovalin {

class CatMoneyEffectCtrl;
class ClickEffect;
class CollectManager;
class GameSaveLoad;
class Label;
class LetterWindow;
class MissionManager;
class MoneyCalVal;
class PackageManager;
class SoundClick;
class ZUVAdManager;

// The three letters that bring coins from time to time, and their window. Each has a timer, which
// looks at the letter's stamp in the player record until the letter is due.
//
// The free letter brings 20 seconds of income and the ad letter 5 minutes; both come only while an
// ad is ready. Owners of the letter package get an hour of income twice a day.
class LetterManager : public Component {
 public:
  // The letters by their timer, which is not the order of their panels.
  enum Timer { kAd, kFree, kPackage };

  // Works the letter's money out and shows it. Collecting pays that very amount.
  void Open(LetterClick* letter);
  void Close();
  void CloseNoSound();

  // Collect the free, the ad and the package letter.
  void GetMoneyFromLetter();
  void GetMoneyEffectFromLetter();
  // Works out and keeps what the letter pays now, as its window does when it opens.
  LimitVal WorkOutMoney(LetterPanel panel);
  void GetMoneyEffectFromLetter2();

  // The ad letter's ad has granted its reward: the next such letter is timed from now.
  void GetMoneyEffectTimeSetForOpeningAD();
  // It has ended without one: the letter leaves and is back in a moment.
  void EffectLetterResetByCancling();

  void StartMoneyEffect();

  // Start the timers: for a player who is past the tutorial; the free letter and the ad letter as
  // the tutorial introduces them; and at its end.
  void LetterGameStartSetting();
  void LetterSettingTuTo();
  void LetterSettingTuTo2();
  void LetterSettingTutoEnd();
  // Puts up the package letter's post if the package is owned.
  void SetStartLetter2(bool immediately);

  // Shows a letter as due or not, and answers `isOn`.
  bool LetterSetting(Timer num, bool isOn);

  // Waits, looks once whether the letter is due, and if not starts its own successor. A `time` that
  // is above zero but not far off chooses the letter's long wait; `immediately` makes it due.
  Routine LetterStart(float time, Timer num, bool immediately);

  void ChangeText();

  PackageManager* pm = nullptr;
  GameSaveLoad* gsl = nullptr;
  ZUVAdManager* am = nullptr;
  ClickEffect* ce = nullptr;
  MoneyCalVal* moneyCalVal = nullptr;
  CollectManager* cm = nullptr;
  MissionManager* mm = nullptr;
  CatMoneyEffectCtrl* letterEffect = nullptr;
  LetterWindow* letterWin = nullptr;
  SoundClick* sc = nullptr;
  std::array<LetterClick*, kLetterCount> letterList{};  // By `Timer`.
  std::array<Label*, 2 * kLetterCount> texts{};         // By panel: the titles, then the buttons.

  LetterPanel letterNum = LetterPanel::None;  // Opened last.
  LimitVal moneyWithoutEffect;                // The free letter's.
  LimitVal moneyWithEffect;                   // The ad letter's.
  LimitVal moneyWithEffect2;                  // The package letter's.

 private:
  REFERENCES(pm, gsl, am, ce, moneyCalVal, cm, mm, letterEffect, letterWin, sc, letterList, texts);

  void OnCreate() override;
  // The package's own post stands from the start for an owner.
  void OnStart() override { SetStartLetter2(false); }

  LimitVal LetterMoneyCheck(LetterPanel panel, LimitVal money) const;
  void PayOut(LetterPanel panel, LimitVal money);

  void StartTimer(float time, Timer num, bool immediately = false);
  std::optional<DateTime>& StampOf(Timer num) const;
  // Zero without a stamp. One that lies in the future is first put far enough back to be due.
  TimeSpan AgeOfStamp(Timer num) const;
  TimeSpan DueAfter(Timer num) const;
  bool IsEarlyGame() const;

  std::array<RoutineHandle, kLetterCount> letterTime_;
  RoutineHandle letterLoop_;
  DateTime tmpEffectTime_;
};

}  // namespace tovalin
