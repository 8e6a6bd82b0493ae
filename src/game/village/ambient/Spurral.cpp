/*
 * Alternates two animations on a timed cycle that starts afresh whenever the object is enabled.
 */
#include "game/village/ambient/Spurral.h"

#include "engine/motion/Animator.h"

namespace tovalin {

void Spurral::OnEnable() {
  // Without this, enabling again could leave two cycles restarting the animations against each
  // other.
  cycle_.Stop();
  cycle_ = StartRoutine(Squrral());
}

Routine Spurral::Squrral() {
  for (;;) {
    co_await GameTime(kFetchSeconds);
    anim->Restart("Idle");
    co_await GameTime(kRestSeconds);
    anim->Restart("GetNut");
  }
}

}  // namespace tovalin
