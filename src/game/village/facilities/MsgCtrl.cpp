/*
 * Adds the masseur's show to the usual visit, starting it on arrival and ending it before the
 * release.
 */
#include "game/village/facilities/MsgCtrl.h"

#include "engine/Object.h"
#include "engine/motion/Animator.h"

namespace tovalin {
namespace {

constexpr float kStay = 20;
constexpr float kMassageDelay = 0.7f;

}  // namespace

MsgCtrl::MsgCtrl() : CtrlParent(kStay) {}

void MsgCtrl::Arrive(CatCtrl* cat) {
  CtrlParent::Arrive(cat);
  // Runs beside the visit, so the delay before the massage does not hold up the cat.
  StartRoutine(CatGgok());
}

Routine MsgCtrl::CatGgok() {
  co_await GameTime(kMassageDelay);
  catAnim->Restart("Massage");
  catArm->SetActive(true);
}

void MsgCtrl::Leave(CatCtrl* cat) {
  catAnim->Restart("Idle");
  catArm->SetActive(false);
  Release(cat);
}

}  // namespace tovalin
