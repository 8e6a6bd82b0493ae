/*
 * Passes reported events to the mission data, which decides what row they meet, and shows or
 * advances the current row. A report only lights the alert; Leave does the moving on: it resets
 * the tally, steps the row, pays a point and saves. SetMissionWindow then redraws from the stored
 * state, so it has to run after the row changes.
 */
#include "game/progression/missions/MissionManager.h"

#include "base/Format.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/foundation/interface/ClickEffect.h"
#include "game/foundation/money/MoneyCalVal.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/foundation/sound/SoundClick.h"
#include "game/foundation/text/StringManager.h"
#include "game/progression/capture/CaptureWindow.h"
#include "game/progression/collection/CollectManager.h"
#include "game/progression/missions/MissionCode.h"
#include "game/progression/missions/MissionDataManager.h"
#include "game/progression/missions/MissionWindow.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"

namespace tovalin {

void MissionManager::OnCreate() {
  missionBtn->onClick.Add([this] { Open(); });
  missionWindow->x->onClick.Add([this] { Close(); });
  missionWindow->clearBtn->onClick.Add([this] { ClearMission(); });
  missionWindow->win->SetActive(false);
}

void MissionManager::OnStart() {
  if (gsl->data.devCnt >= 0) SetMissionWindow();
}

// An event may meet a row that is not current. That row is still marked clear in the data, so it
// shows as met when its turn comes in this pass, but the alert is left alone.
void MissionManager::MissionClearCheck(MissionCode missionCode, int targetNum, int actCnt) {
  const int row = missionDataManager->ClearCheck(missionCode, targetNum, actCnt);
  if (!IsCurrent(row)) return;
  SetAlert(true);
  // The dots lead to the camera only until the photo is taken; other events leave them lit.
  if (missionDataManager->GetDescCode() == MissionCode::TakeScreenshot) ShowCaptureDots(false);
}

// The size check also turns away row 0 of an empty list.
bool MissionManager::IsCurrent(int row) const {
  return row != MissionDataManager::kNoRow && row == missionDataManager->curMissionID &&
         row < std::ssize(missionDataManager->missionDataList);
}

void MissionManager::Open() {
  missionWindow->bg->SetActive(true);
  sc->ClickSound(AudioClipType::Click_Open_Window);
  SetMissionWindow();
  missionWindow->win->SetActive(true);
}

void MissionManager::Close() {
  missionWindow->bg->SetActive(false);
  sc->ClickSound(AudioClipType::Click_Close_Window);
  missionWindow->win->SetActive(false);
}

void MissionManager::ClearMission() { Leave(/*forward=*/true); }

void MissionManager::PrevMission() { Leave(/*forward=*/false); }

void MissionManager::Leave(bool forward) {
  MissionDataManager& missions = *missionDataManager;
  sc->ClickSound(AudioClipType::Item_Money);
  // Has to come before the row changes. Leaving the facility row in either direction raises its
  // count, say from 2 to 3, for the next pass.
  if (missions.curMissionID == MissionDataManager::kFacilityRow) missions.SetDevMissionUp();

  const int counted =
      missions.CountIndex(missions.missionDataList[missions.curMissionID].missionCode);
  // A tally belongs to a mission code, not to a row, so without this reset a later row with the
  // same code would start from the old count.
  if (counted != MissionDataManager::kNoRow) {
    missions.canDoItAgainActCntList[counted] = 0;
    missions.SaveAgainCnt();
  }

  const int last = static_cast<int>(missions.missionDataList.size()) - 1;
  // With 14 rows, forward from row 13 wraps to 0 and back from row 0 wraps to 13. Only a wrap
  // drops the clear flags.
  const bool wraps = forward ? missions.curMissionID >= last : missions.curMissionID <= 0;
  missions.curMissionID = wraps ? (forward ? 0 : last) : missions.curMissionID + (forward ? 1 : -1);
  missions.SaveCurMissionID();
  if (wraps) {
    for (MissionData& mission : missions.missionDataList) mission.clear = false;
    missions.SaveMissionData();
  }

  ce->ClickEffectShow(ClickEffect::kMissionCleared,
                      missionWindow->clearBtn->object().CanvasPosition());
  const int points = gsl->data.point + 1;
  gsl->data.point = points;
  gsl->SaveGameData();
  if (forward) platform().preferences.SetInt("point", points);
  moneyCalVal->SetPoint(points);
  SetMissionWindow();
}

void MissionManager::SetMissionWindow() {
  MissionDataManager& missions = *missionDataManager;
  if (!IsCurrent(missions.curMissionID)) return;
  const MissionCode descCode = missions.GetDescCode();

  const std::string& desc = sm->GetLang(Format("MissionDesc{0}", static_cast<int>(descCode)));
  const bool hasCount = desc.find("{0}") != std::string::npos;
  // GetActCnt can also store a new target, so it runs before the progress text. At a devCnt of 8 a
  // bubble mission needs 10, and a tally of 3 reads "3/10".
  missionWindow->questText->SetText(hasCount ? Format(desc, missions.GetActCnt()) : desc);

  const bool counted = missions.CheckMissionProcessExist();
  missionWindow->cntText->SetActive(counted);
  if (counted) missionWindow->cntText->SetText(missions.GetMissionProcess());

  // The facility row is compared with the village afresh: for a count of 2, a devCnt of 1 is
  // enough. Other rows answer from their stored flag.
  const bool met = missions.ClearCheck(missions.curMissionID);
  missionWindow->clearBtn->interactable = met;
  SetAlert(met);

  if (descCode == MissionCode::TakeScreenshot) ShowCaptureDots(!met);
  if (descCode == MissionCode::OpenWallpaperMaker) cm->Setting();
}

void MissionManager::SetAlert(bool isOn) { alert->SetActive(isOn); }

void MissionManager::ShowCaptureDots(bool shown) const {
  for (Object* dot : cw->captureAlert) dot->SetActive(shown);
}

void MissionManager::ChangeText() {
  texts[0]->SetText(sm->GetLang("MissionTitle"));
  texts[1]->SetText(sm->GetLang("Clear"));
  SetMissionWindow();
}

}  // namespace tovalin
