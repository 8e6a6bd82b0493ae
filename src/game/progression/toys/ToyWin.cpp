/*
 * Runs the toy tab: it binds the buttons of each row, spends parts on levels, and shows or hides
 * the toys standing on the two squares. The lists in tddm hold the state; a change to parts or
 * levels is made there and saved, and Setting then redraws the rows and dots from them. OnStart
 * needs those lists filled already, since it reads the level of each toy.
 */
#include "game/progression/toys/ToyWin.h"

#include "base/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/foundation/money/MoneyCalVal.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/foundation/sound/SoundClick.h"
#include "game/foundation/text/StringManager.h"
#include "game/progression/toys/DecoWin.h"
#include "game/progression/toys/ToyBlank.h"
#include "game/progression/toys/ToyRows.h"
#include "game/village/TotalManager.h"
#include "game/village/development/DevWindow.h"
#include "game/village/squares/SquareCtrl.h"
#include "game/village/toys/Toy.h"

namespace tovalin {
namespace {

constexpr std::array kDescKeys = {"ToyDesc0", "ToyDesc1", "ToyDesc1", "ToyDesc2",
                                  "ToyDesc3", "ToyDesc4", "ToyDesc5", "ToyDesc5",
                                  "ToyDesc6", "ToyDesc6", "ToyDesc7", "ToyDesc7"};
// The array takes its size from the list above, so a toy added without a key stops the build here.
static_assert(kDescKeys.size() == ToyDecoDataManager::toyTotal);

}  // namespace

void ToyWin::OnStart() {
  for (int n = 0; n < ToyDecoDataManager::toyTotal; ++n) {
    ToyBlank& row = *blanks[n];
    row.showEffectDescBtn->onClick.Add([this, n] { OpenInfoWin(n); });
    row.isShowing->onClick.Add([this, n] { Show(n); });
    row.progressBtn->onClick.Add([this, n] { LevelUp(n); });
    // A toy that has not been made stays hidden, whatever its flag says.
    ToyObject(n).SetActive(false);
    if (tddm->toyLevelList[n] > 0) Show(n, tddm->toyOnOffList[n]);
  }
}

Toy& ToyWin::ToyObject(int num) const {
  // Toy 8 is slot 2 of square 1, as 8 - 6 = 2; toys 0 to 5 keep their number on square 0.
  return *tm->squareCtrl[GetSquareNum(num)]->toyList[GetToyNum(num)];
}

bool ToyWin::Unlocked(int num) const {
  return num < kFirstLateToy || gsl->data.devCnt >= kDevForLateToys;
}

void ToyWin::Setting() {
  bool any = false;
  for (int n = 0; n < ToyDecoDataManager::toyTotal; ++n) {
    ToyBlank& row = *blanks[n];
    const int level = tddm->toyLevelList[n];
    const int parts = tddm->toyPartsList[n];
    const int cost = ToyDecoDataManager::PartsForLevelUp(level);
    row.isShowing->interactable = level > 0;
    if (Unlocked(n)) {
      const bool ready = PartsCoverNextLevel(level, parts, ToyDecoDataManager::toyLevelMaxList);
      row.progressBtn->interactable = ready;
      any = any || ready;
      SetIfChanged(*row.progressText, ProgressText(*sm, ready, level, parts, cost,
                                                   ToyDecoDataManager::toyLevelMaxList));
    } else {
      row.progressBtn->interactable = false;
      row.progressText->SetText(Format(sm->GetLang("NeedDev{0}"), sm->GetLang("DevName5")));
    }
    row.progressBar->fill = BarFill(parts, cost);
    SetIfChanged(*row.levelText, Format("Lv. {0}", level));
  }
  SetAlert(any);
}

void ToyWin::LevelUp(int num) {
  if (!Unlocked(num)) return;
  // A reference, so it holds the raised level once SpendForNextLevel succeeds: 25 parts at level 0
  // become level 1 with 15 left, and the test for 1 below then tells a first making from a later
  // rise.
  int& level = tddm->toyLevelList[num];
  if (!SpendForNextLevel(level, tddm->toyPartsList[num], ToyDecoDataManager::toyLevelMaxList)) {
    return;
  }
  // Stored before the values, rows and effects follow, so that the spending and the new level are
  // on file first.
  tddm->SaveData();
  mcv->ChangeValueByToy(num);
  Setting();
  if (level != 1) {
    sc->ClickSound(AudioClipType::Item_Money);
    return;
  }
  Show(num, true);
  CelebrateMade(*this, *tm, *devWin, *sc, ToyObject(num).object().WorldPosition());
}

// The way of the eye button: it flips the flag and saves it, while the overload that takes a state
// writes no file.
void ToyWin::Show(int num) {
  const bool on = !tddm->toyOnOffList[num];
  tddm->toyOnOffList[num] = on;
  SetShownPicture(*blanks[num], on, show, unshown);
  Toy& toy = ToyObject(num);
  toy.PlayEnd();
  toy.SetActive(on);
  tddm->SaveData();
}

void ToyWin::Show(int num, bool on) {
  tddm->toyOnOffList[num] = on;
  SetShownPicture(*blanks[num], on, show, unshown);
  ToyObject(num).SetActive(on);
}

std::string ToyWin::InfoText(int num) const {
  return LevelBlocks(ToyDecoDataManager::toyLevelMaxList, [&](int level) {
    return Format(sm->GetLang(kDescKeys[num]), ToyDecoDataManager::ToyBonusAt(num, level));
  });
}

void ToyWin::OpenInfoWin(int i) {
  // InfoText indexes kDescKeys unchecked, so the range is tested first.
  if (i < 0 || i >= ToyDecoDataManager::toyTotal) return;
  OpenLevelInfo(*sm, *devWin, Format("ToyName{0}", i), InfoText(i));
}

void ToyWin::AddParts(int toyId, int parts) {
  tddm->toyPartsList[toyId] += parts;
  tddm->SaveData();
  // The new parts may have made the button ready, so the rows and dots are worked out again at
  // once.
  Setting();
}

void ToyWin::SetAlert(bool on) {
  SetTabDots(on, *devAlert, *directoryAlert);
  alert = on;
}

void ToyWin::SetAlert() {
  alert = false;
  for (int n = 0; n < ToyDecoDataManager::toyTotal; ++n) {
    alert = alert || PartsCoverNextLevel(tddm->toyLevelList[n], tddm->toyPartsList[n],
                                         ToyDecoDataManager::toyLevelMaxList);
  }
  decoWin->SetAlertForToyWin();
}

}  // namespace tovalin
