/*
 * Writes the texts before restarting the banner's animation and particles; closing leaves `made`
 * set, so clearing it is up to others.
 */
#include "game/village/cats/CatMadeCtrl.h"

#include "engine/draw/Particles.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Label.h"
#include "game/foundation/text/StringManager.h"

namespace tovalin {

void CatMadeCtrl::Made(std::string_view name) {
  made = true;
  catName->SetText(name);
  desText->SetText(sm->GetLang("NewFriend"));
  anim->Restart("Made");
  pangEffect->Restart();
}

void CatMadeCtrl::CloseAnim() { anim->Play("CloseMade"); }

}  // namespace tovalin
