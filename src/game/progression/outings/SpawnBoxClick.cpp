/*
 * Switches the box's animation between its waiting and its money state.
 */
#include "game/progression/outings/SpawnBoxClick.h"

#include "engine/motion/Animator.h"

namespace tovalin {

void SpawnBoxClick::ExistGetOutingMoney(bool getMoney) {
  anim->Play(getMoney ? "GetMoney" : "Wait");
}

}  // namespace tovalin
