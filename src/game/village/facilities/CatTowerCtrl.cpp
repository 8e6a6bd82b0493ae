/*
 * Runs the climb as a routine that starts when the cat arrives, and the descent as one that starts
 * when its stay is over. The climb ends in Settle and the descent in Release, so the seat stays
 * taken the whole time in between.
 */
#include "game/village/facilities/CatTowerCtrl.h"

#include "base/Random.h"
#include "game/village/cats/CatCtrl.h"
#include "game/village/facilities/CatSteps.h"

namespace tovalin {
namespace {

constexpr float kStay = 20;

constexpr const char* kRestPoses[] = {"FrontLayDown_Act", "LayDown_Act"};

}  // namespace

CatTowerCtrl::CatTowerCtrl() : CtrlParent(kStay) {}

void CatTowerCtrl::Arrive(CatCtrl* cat) {
  // Sets the callback alone and, unlike HeadFor, leaves the cat's present target as it is.
  cat->catPosArrivedAct = [this, cat] { CatMovingStart(cat, cat->posNum); };
}

void CatTowerCtrl::CatMovingStart(CatCtrl* cat, int posNum) {
  cat->speed = kJumpSpeed;
  cat->isSatisfied = true;
  StartRoutine(CatMovingUp(cat, posNum));
}

Routine CatTowerCtrl::CatMovingUp(CatCtrl* cat, int posNum) {
  // For seat 2 the cat jumps to levels 0, 1 and 2. It idles on the first two, while on its own
  // level a resting pose follows.
  for (int level = 0; level <= posNum; ++level) {
    co_await Jump(cat, "Jump_Act", posList[level]);
    if (level < posNum) cat->SetAnim(Track::Body, "Idle_Act", Loop::Yes);
  }
  LieDown(cat, random().Pick(kRestPoses));
  Settle(cat);
}

void CatTowerCtrl::Leave(CatCtrl* cat) { CatMovingEnd(cat, cat->posNum); }

void CatTowerCtrl::CatMovingEnd(CatCtrl* cat, int posNum) {
  cat->speed = kJumpSpeed;
  cat->isSatisfied = false;
  StartRoutine(CatMovingDown(cat, posNum));
}

Routine CatTowerCtrl::CatMovingDown(CatCtrl* cat, int posNum) {
  // From seat 2 the drops lead to 1 and 0; from seat 0 there are none.
  for (int level = posNum - 1; level >= 0; --level) co_await JumpDown(cat, posList[level]);
  // This last jump is not waited for: the cat gets its way out at once.
  cat->SetAnim(Track::Body, "Jump_Act2", Loop::No);
  Release(cat);
}

}  // namespace tovalin
