#pragma once

#include <vector>

#include "base/DateTime.h"
#include "engine/Component.h"

namespace tovalin {

class ADButton;
class Button;
class CatWindow;
class ClickEffect;
class GameSaveLoad;
class JweChecker;
class Label;
class MissionManager;
class SoundClick;
class StringManager;

// The energy that pays for other coats, and the panel where more is to be had. It refills with the
// wall clock up to `kRefillCap`; gems and ads add beyond that. Its state is in the player record.
class AddCatEnergy : public Component {
 public:
  static constexpr int kRefillCap = 3;
  static constexpr int kRerollCost = 1;
  static constexpr int kCoatChangeCost = 3;
  static constexpr int kBoughtAtOnce = 10;
  static constexpr int kFromAd = 3;

  // After any change of energy: rewrites the labels, and starts or ends the refill.
  void Setting();
  // Credits the points that the time since the refill began has earned.
  void TimeToEnergy();
  void EnergyAdd(int add);

  // Both roll new offers for every kind, which also saves the cats. The first is the re-roll
  // button's; the second pays for a changed coat. Neither does anything when energy is short.
  void EnergyUse();
  void EnergyUse(int use);

  // Refreshes the panel, and gives the day's ads back once a day has passed since the first.
  void EnergyBuyWinSetting();
  void EnergyBuy();
  void EnergyAD() { EnergyBuyWinSetting(); }

  Routine TimeCounter(int minutes);
  Routine RefillADPerDay(float time);

  int min = 10;  // Minutes to a point.

  ClickEffect* ce = nullptr;
  CatWindow* catWin = nullptr;
  GameSaveLoad* gsl = nullptr;
  JweChecker* jc = nullptr;
  MissionManager* missions = nullptr;
  StringManager* sm = nullptr;
  SoundClick* sc = nullptr;

  // The countdown is only started while one of these is shown.
  Object* catWindowUI = nullptr;
  Object* catListWindowUI = nullptr;
  Button* catRenew = nullptr;

  // Each of the two pages shows the energy, the time to the next point and a way to the panel.
  std::vector<Label*> energyText;
  std::vector<Label*> energyTimeText;
  std::vector<Button*> energyAdd;

  Object* energyAddWin = nullptr;
  Button* x = nullptr;
  Button* buyEnergy = nullptr;
  ADButton* adBtn = nullptr;
  Label* watchAdText = nullptr;
  std::vector<Label*> watchAdCntText;
  Object* energyAdCntBlank = nullptr;
  Object* energyRefillTimeBlank = nullptr;
  Label* energyRefillTime = nullptr;

 private:
  REFERENCES(ce, catWin, gsl, jc, missions, sm, sc, catWindowUI, catListWindowUI, catRenew,
             energyText, energyTimeText, energyAdd, energyAddWin, x, buyEnergy, adBtn, watchAdText,
             watchAdCntText, energyAdCntBlank, energyRefillTimeBlank, energyRefillTime);

  void OnStart() override;

  void OpenPanel();
  void ClosePanel();
  bool CanBuy() const;
  void RefreshAdWindow();
  void ShowCountdown(TimeSpan left);

  RoutineHandle co_;
  RoutineHandle coDay_;
};

}  // namespace tovalin
