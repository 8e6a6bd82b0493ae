/*
 * Puts a picture on an image and then drives the animator of the same object, by a trigger for a
 * passing show or by a flag that stays set until `HideItemFix` clears it. The animator is looked
 * up at start, so the calls have to come after that.
 */
#include "game/foundation/interface/ShowItem.h"

#include "engine/motion/Animator.h"
#include "engine/ui/Image.h"

namespace tovalin {

void ShowItem::OnStart() { anim = object().Get<Animator>(); }

void ShowItem::SetItemShown(Picture picture) {
  if (!picture) return;
  item->picture = picture;
  anim->SetTrigger("Made");
}

void ShowItem::ShowItemFix(Picture picture) {
  if (!picture) return;
  item->picture = picture;
  anim->SetBool("Show", true);
}

void ShowItem::HideItemFix() { anim->SetBool("Show", false); }

}  // namespace tovalin
