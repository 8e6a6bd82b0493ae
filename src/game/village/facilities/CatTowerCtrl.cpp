#include "game/village/facilities/CatTowerCtrl.h"

#include "base/Random.h"
#include "game/village/cats/CatCtrl.h"

namespace tovalin {
namespace {

constexpr float kStay = 20;
constexpr float kTimePerLevel = 1.5f;
constexpr float kJumpSpeed = 7;

// From the start of a jump.
constexpr float kTakeOffUp = 0.4f;
constexpr float kTakeOffDown = 0.1f;
constexpr float kLieDownDelay = 1.4f;

constexpr const char* kRestPoses[] = {"FrontLayDown_Act", "LayDown_Act"};

}  // namespace

CatTowerCtrl::CatTowerCtrl() : CtrlParent(kStay) {}

void CatTowerCtrl::Arrive(CatCtrl* cat) {
  cat->catPosArrivedAct = [this, cat] { CatMovingStart(cat, cat->posNum); };
}

void CatTowerCtrl::CatMovingStart(CatCtrl* cat, int posNum) {
  cat->speed = kJumpSpeed;
  cat->isSatisfied = true;
  StartRoutine(CatMovingUp(cat, posNum));
}

Routine CatTowerCtrl::CatMovingUp(CatCtrl* cat, int posNum) {
  for (int level = 0; level <= posNum; ++level) {
    cat->SetAnim(Track::Body, "Jump_Act", Loop::No);
    cat->MoveAfter(kTakeOffUp, posList[level]);
    co_await RealTime(kTimePerLevel);
    if (level < posNum) cat->SetAnim(Track::Body, "Idle_Act", Loop::Yes);
  }
  cat->SetNextAnim(Track::Body, random().Pick(kRestPoses), Loop::Yes, kLieDownDelay);
  Settle(cat);
}

void CatTowerCtrl::Leave(CatCtrl* cat) { CatMovingEnd(cat, cat->posNum); }

void CatTowerCtrl::CatMovingEnd(CatCtrl* cat, int posNum) {
  cat->speed = kJumpSpeed;
  cat->isSatisfied = false;
  StartRoutine(CatMovingDown(cat, posNum));
}

Routine CatTowerCtrl::CatMovingDown(CatCtrl* cat, int posNum) {
  for (int level = posNum - 1; level >= 0; --level) {
    cat->SetAnim(Track::Body, "Jump_Act2", Loop::No);
    cat->MoveAfter(kTakeOffDown, posList[level]);
    co_await RealTime(kTimePerLevel);
    cat->SetAnim(Track::Body, "Idle_Act", Loop::Yes);
  }
  cat->SetAnim(Track::Body, "Jump_Act2", Loop::No);
  Release(cat);
}

}  // namespace tovalin
