/*
 * Sends each event to `qm` if that is set and otherwise to `sqm`, which must then be set; drags
 * matter to `qm` alone.
 */
#include "game/village/development/QuickAnim.h"

#include "game/village/development/QuickManager.h"
#include "game/village/development/ServiceQuickManager.h"

namespace tovalin {

void QuickAnim::SetAnimEnd(bool ended) { (qm ? qm->animEnd : sqm->animEnd) = ended; }

void QuickAnim::DragStart() {
  if (qm) qm->DragStart();
}

void QuickAnim::DragEnd() {
  if (qm) qm->DragEnd();
}

void QuickAnim::Click() {
  if (qm) {
    qm->ClickQuickBtn();
  } else {
    sqm->ClickQuickBtn();
  }
}

}  // namespace tovalin
