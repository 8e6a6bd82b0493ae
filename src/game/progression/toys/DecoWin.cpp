/*
 * Runs the decoration tab: it draws the rows, spends parts on levels, and shows or hides each
 * decoration in the village. Levels, parts and the shown flags live in ToyDecoDataManager, and the
 * same index picks the row, the saved values and the facility. After a change of parts or level,
 * Setting redraws the rows and works out the alert that lights the dots.
 */
#include "game/progression/toys/DecoWin.h"

#include <algorithm>

#include "base/Format.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/foundation/money/MoneyCalVal.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/foundation/sound/SoundClick.h"
#include "game/foundation/text/StringManager.h"
#include "game/progression/toys/ToyBlank.h"
#include "game/progression/toys/ToyRows.h"
#include "game/village/TotalManager.h"
#include "game/village/development/DevWindow.h"
#include "game/village/development/FacilityName.h"
#include "game/village/facilities/CtrlParent.h"

namespace tovalin {

void DecoWin::OnStart() {
  for (int n = 0; n < ToyDecoDataManager::decoTotal; ++n) {
    ToyBlank& row = *blanks[n];
    row.showEffectDescBtn->onClick.Add([this, n] { OpenInfoWin(n); });
    row.isShowing->onClick.Add([this, n] { Show(n); });
    row.progressBtn->onClick.Add([this, n] { LevelUp(n); });
    // A decoration that has not been made stays hidden, whatever its flag says.
    tm->devCtrlList[n]->deco->SetActive(false);
    // Puts back the saved choice through the overload that does not save, since nothing has
    // changed.
    if (tddm->decoLevelList[n] > 0) Show(n, tddm->decoOnOffList[n]);
  }
}

// Parts alone are not enough: devCnt has to reach the decoration's index too, so decoration 3
// waits until devCnt is 3.
bool DecoWin::CanLevelUp(int num) const {
  return PartsCoverNextLevel(tddm->decoLevelList[num], tddm->decoPartsList[num],
                             ToyDecoDataManager::decoLevelMaxList) &&
         gsl->data.devCnt >= num;
}

void DecoWin::Setting() {
  alert = false;
  for (int n = 0; n < ToyDecoDataManager::decoTotal; ++n) {
    ToyBlank& row = *blanks[n];
    const int level = tddm->decoLevelList[n];
    const int parts = tddm->decoPartsList[n];
    const int cost = ToyDecoDataManager::PartsForLevelUp(level);
    const bool ready = CanLevelUp(n);
    row.isShowing->interactable = level > 0;
    row.progressBtn->interactable = ready;
    row.progressBar->fill = BarFill(parts, cost);
    SetIfChanged(*row.levelText, Format("Lv. {0}", level));
    alert = alert || ready;
    // Enough parts below the top level, yet not ready, means that devCnt is what holds the row
    // back, so the text asks for development instead of showing the parts.
    if (!ready && level < ToyDecoDataManager::decoLevelMaxList && parts >= cost) {
      SetIfChanged(*row.progressText, sm->GetLang("NeedDev"));
    } else {
      SetIfChanged(*row.progressText, ProgressText(*sm, ready, level, parts, cost,
                                                   ToyDecoDataManager::decoLevelMaxList));
    }
  }
  SetAlert(alert);
}

void DecoWin::LevelUp(int num) {
  // A reference, so the test below sees the level after the spending. A 1 there means the
  // decoration has just been made, which shows it and celebrates; a higher level only plays a
  // sound.
  int& level = tddm->decoLevelList[num];
  if (!SpendForNextLevel(level, tddm->decoPartsList[num], ToyDecoDataManager::decoLevelMaxList)) {
    return;
  }
  tddm->SaveData();
  tm->moneyCalVal->ChangeValueByDeco(num);
  Setting();
  if (level != 1) {
    sc->ClickSound(AudioClipType::Item_Money);
    return;
  }
  Show(num, true);
  CelebrateMade(*this, *tm, *devWin, *sc, tm->devCtrlList[num]->deco->WorldPosition());
}

// The player's switch: it turns the flag round and saves it. The overload with a given state sets
// flag, picture and object alike but leaves saving to its caller.
void DecoWin::Show(int num) {
  const bool on = !tddm->decoOnOffList[num];
  tddm->decoOnOffList[num] = on;
  SetShownPicture(*blanks[num], on, show, unshown);
  tm->devCtrlList[num]->deco->SetActive(on);
  tddm->SaveData();
}

void DecoWin::Show(int num, bool on) {
  tddm->decoOnOffList[num] = on;
  SetShownPicture(*blanks[num], on, show, unshown);
  tm->devCtrlList[num]->deco->SetActive(on);
}

std::string DecoWin::InfoText(int num) const {
  const std::string facility = sm->GetLang(FacilityNameKey(num));
  std::string text = LevelBlocks(ToyDecoDataManager::decoLevelMaxList, [&](int level) {
    return Format(sm->GetLang("DecoDesc8"), facility, ToyDecoDataManager::DecoBonusAt(level));
  });
  // Drops carriage returns that the language text may carry, leaving the line feeds.
  std::erase(text, '\r');
  return text;
}

void DecoWin::OpenInfoWin(int i) {
  if (i < 0 || i >= ToyDecoDataManager::decoTotal) return;
  OpenLevelInfo(*sm, *devWin, Format("DecoName{0}", i), InfoText(i));
}

void DecoWin::AddParts(int toyId, int parts) {
  tddm->decoPartsList[toyId] += parts;
  tddm->SaveData();
  Setting();
}

void DecoWin::SetAlert(bool on) {
  SetTabDots(on, *devAlert, *directoryAlert);
  alert = on;
}

// Starts from false so that an alert from an earlier call does not linger, then applies the same
// test as Setting without redrawing a row.
bool DecoWin::SetAlertForToyWin() {
  alert = false;
  for (int n = 0; n < ToyDecoDataManager::decoTotal; ++n) alert = alert || CanLevelUp(n);
  return alert;
}

}  // namespace tovalin
