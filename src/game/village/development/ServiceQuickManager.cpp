/*
 * Keeps one facility on the button and compares whether it can be paid now with the last check,
 * playing a transition when that differs and a resting state otherwise. Setting moves to another
 * facility, and RefreshSetting redraws icon and name.
 */
#include "game/village/development/ServiceQuickManager.h"

#include "engine/motion/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/foundation/text/StringManager.h"
#include "game/village/development/BuildDescWin.h"
#include "game/village/development/DevDataManager.h"
#include "game/village/development/DevWindow.h"
#include "game/village/development/FacilityName.h"
#include "game/village/development/NextToDo.h"

namespace tovalin {

void ServiceQuickManager::OnCreate() {
  quickWin->quickBtn->onClick.Add([this] { bdw->Open(quickNumDev); });
}

void ServiceQuickManager::Setting(int num) {
  if (!IsActive()) return;
  if (num == quickNumDev) {
    QuickButtonCheck(/*clicked=*/false);
  } else {
    quickNumDev = num;
    RefreshSetting();
  }
}

void ServiceQuickManager::RefreshSetting() {
  if (!IsActive()) return;
  // Both the starting value of -1 and the number after the last facility hide the button, and
  // neither may reach the lists below.
  const bool exists = quickNumDev >= 0 && quickNumDev < ddm->GetSkillDataListCount();
  quickWin->quickBtn->SetActive(exists);
  if (!exists) return;
  quickWin->icon->picture = quickWin->iconList[quickNumDev];
  quickWin->todoName->SetText(sm->GetLang(FacilityNameKey(quickNumDev)));
  QuickButtonCheck(/*clicked=*/false);
}

void ServiceQuickManager::QuickButtonCheck(bool clicked) {
  if (!animEnd || !quickWin->quickBtn->IsActive()) return;
  const bool able = ddm->GetDevBuildClickable(quickNumDev);
  if (able != isOnPrev_) {
    quickWin->anim->Play(able ? "Able" : "Unable");
  } else if (!clicked) {
    quickWin->anim->Play(able ? "Idle" : "UnableIdle");
  } else if (able) {
    quickWin->anim->Play("Click");
  }
  isOnPrev_ = able;
}

void ServiceQuickManager::ClickQuickBtn() {
  if (!devWin->ClickBuildBtn(quickNumDev)) return;
  // The facility just built was payable, so the comparison starts from true: if the next one is
  // payable too, "Click" plays in the end, and if not, "Unable" does.
  isOnPrev_ = true;
  Setting(quickNumDev + 1);
  QuickButtonCheck(/*clicked=*/true);
}

}  // namespace tovalin
