#include "game/village/facilities/PlayFishingCtrl.h"

#include "game/village/cats/CatCtrl.h"

namespace tovalin {
namespace {

constexpr int kLastJump = 4;
constexpr float kJumpInterval = 4;
constexpr int kMirroredSeat = 2;

// From the start of a jump.
constexpr float kLandedDelay = 1.3f;
constexpr float kTurnDelay = 1.6f;

}  // namespace

PlayFishingCtrl::PlayFishingCtrl() : CtrlParent(/*stay=*/0) {}

void PlayFishingCtrl::Arrive(CatCtrl* cat) {
  CtrlParent::Arrive(cat);
  // The jumps begin once the cat stands at its target, which must not be the end of the route.
  cat->movement = cat->pos;
  cat->catOut = Jump(cat, 0, 0, /*right=*/cat->posNum != kMirroredSeat);
}

Routine PlayFishingCtrl::Jump(CatCtrl* cat, int cnt, float time, bool right) {
  co_await RealTime(time);
  cat->SetAnim(Track::Body, "Jump_Act2", Loop::Yes);
  cat->movement = cat->movement == cat->pos ? jumpPos[cat->posNum] : cat->pos;
  if (cnt >= kLastJump) {
    cat->SetNextAnim(Track::Body, "Idle_Act", Loop::Yes, kLandedDelay);
    StartRoutine(CatOUT(cat));
  } else {
    cat->SetNextAnim(Track::Body, "Dance_Act", Loop::Yes, kLandedDelay);
    StartRoutine(FlipBody(cat, right));
    StartRoutine(Jump(cat, cnt + 1, kJumpInterval, !right));
  }
}

Routine PlayFishingCtrl::FlipBody(CatCtrl* cat, bool right) {
  co_await RealTime(kTurnDelay);
  cat->FlipBody(right);
}

}  // namespace tovalin
