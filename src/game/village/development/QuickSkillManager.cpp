/*
 * Looks through the built facilities in order and keeps the first with a grade due in `devNum`. A
 * click takes the grade of the facility already in `devNum` if it is still due, or else of the
 * first one that is.
 */
#include "game/village/development/QuickSkillManager.h"

#include "engine/motion/Animator.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/progression/tutorial/TutorialStep.h"
#include "game/village/development/CtrlWindow.h"
#include "game/village/development/DevDataManager.h"

namespace tovalin {

void QuickSkillManager::SetQuick(bool click) {
  const bool offered = IsFreePlay(gsl->data.tutoNum);
  if (offered && click && (IsDue(devNum) || ChooseFirstDue())) {
    ctrlWin->SkillLevelUp(devNum, DevTrack::Grade);
  }
  // The search runs again after a click, since the grade just taken may have been the last.
  anim->Play(offered && ChooseFirstDue() ? "Able" : "Unable");
}

bool QuickSkillManager::IsDue(int facility) const {
  return facility <= gsl->data.devCnt && ddm->GetSkillClickable(facility, DevTrack::Grade);
}

bool QuickSkillManager::ChooseFirstDue() {
  for (int n = 0; n <= gsl->data.devCnt; ++n) {
    if (!IsDue(n)) continue;
    devNum = n;
    return true;
  }
  return false;
}

}  // namespace tovalin
