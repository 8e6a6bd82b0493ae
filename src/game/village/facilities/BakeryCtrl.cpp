/*
 * Takes a cat from a take-off point to its seat by jumps, and back to that point once its stay is
 * over. Arrive and Leave pick a routine by seat. The way in ends in Settle and the way out in
 * Release, so the rest of the visit depends on the routine running to its end.
 */
#include "game/village/facilities/BakeryCtrl.h"

#include "game/village/cats/CatCtrl.h"
#include "game/village/facilities/CatSteps.h"

namespace tovalin {
namespace {

constexpr float kStay = 20;
constexpr int kGroundSeat = 0;
constexpr int kFirstStep = 1;

}  // namespace

BakeryCtrl::BakeryCtrl() : CtrlParent(kStay) {}

void BakeryCtrl::Arrive(CatCtrl* cat) {
  HeadFor(cat, jumpPos[cat->posNum == kGroundSeat ? 0 : 1],
          [this, cat] { CatMovingStart(cat, cat->posNum); });
}

void BakeryCtrl::CatMovingStart(CatCtrl* cat, int posNum) {
  cat->speed = kJumpSpeed;
  cat->isSatisfied = true;
  StartRoutine(posNum == kGroundSeat ? CatJumpingIn(cat, posNum) : CatMovingUp(cat, posNum));
}

Routine BakeryCtrl::CatJumpingIn(CatCtrl* cat, int seat) {
  co_await Jump(cat, "Jump_Act", posList[seat]);
  LieDown(cat);
  Settle(cat);
}

Routine BakeryCtrl::CatMovingUp(CatCtrl* cat, int seat) {
  // Seat 3 is reached by way of 1 and 2, with an idle pose at each. For seat 1 the loop does
  // nothing and the jump below is the only one.
  for (int step = kFirstStep; step < seat; ++step) {
    co_await Jump(cat, "Jump_Act", posList[step]);
    cat->SetAnim(Track::Body, "Idle_Act", Loop::Yes);
  }
  co_await CatJumpingIn(cat, seat);
}

void BakeryCtrl::Leave(CatCtrl* cat) { CatMovingEnd(cat, cat->posNum); }

void BakeryCtrl::CatMovingEnd(CatCtrl* cat, int posNum) {
  cat->speed = kJumpSpeed;
  cat->isSatisfied = false;
  StartRoutine(posNum == kGroundSeat ? CatJumpingOut(cat) : CatMovingDown(cat, posNum));
}

Routine BakeryCtrl::CatJumpingOut(CatCtrl* cat) {
  co_await Jump(cat, "Jump_Act", jumpPos[0]);
  Release(cat);
}

Routine BakeryCtrl::CatMovingDown(CatCtrl* cat, int seat) {
  // From seat 3 the drops lead to 2, to 1 and then to `jumpPos[1]`. The seat is freed after the
  // last one, so no other cat is given it during the descent.
  for (int step = seat; step >= kFirstStep; --step) {
    co_await JumpDown(cat, step == kFirstStep ? jumpPos[1] : posList[step - 1]);
  }
  Release(cat);
}

}  // namespace tovalin
