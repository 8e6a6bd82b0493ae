/*
 * Writes both texts, then plays the clip and particles that belong to the kind of upgrade.
 */
#include "game/village/development/UpgradeDevEffect.h"

#include "engine/draw/Particles.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Label.h"
#include "game/village/development/SkillDataList.h"

namespace tovalin {

void UpgradeDevEffect::UpgradeEffect(std::string_view name, std::string_view description,
                                     int skillNum, bool twoStar) {
  devName->SetText(name);
  desc->SetText(description);
  // A track other than these two changes the texts alone and leaves the panel as it was.
  if (skillNum == DevTrack::Grade) {
    devDetail->SetActive(true);
    anim->Restart("Upgrade");
    effect->Restart();
  } else if (skillNum == DevTrack::Stars) {
    // The clips end by hiding this panel, so it has to be shown again for each show.
    devDetail->SetActive(true);
    anim->Restart(twoStar ? "TwoStar" : "ThreeStar");
    effectStar->Restart();
    effectLine->Restart();
  }
}

}  // namespace tovalin
