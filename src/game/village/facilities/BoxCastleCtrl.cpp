/*
 * Leads cats to their seats by a walk along waypoints, by a jump, or by placing them there
 * directly. CatMovingStart picks the way in, which ends in Settle, and CatMovingEnd picks the
 * matching way out, which ends in Release. The walks are chains in which the arrival callback of
 * one leg starts the next. The file also aims the camera for the build show.
 */
#include "game/village/facilities/BoxCastleCtrl.h"

#include "game/village/camera/CameraZoomMove.h"
#include "game/village/cats/CatCtrl.h"
#include "game/village/facilities/CatSteps.h"

namespace tovalin {
namespace {

constexpr int kWaypointsToBastion = 2;

constexpr int kShowStartZoom = 20;
constexpr float kShowEndZoom = 23;
constexpr float kShowSpeed = 5.5f;

}  // namespace

Vec2 BoxCastleCtrl::Entrance(int seat) const {
  // The keep and the bastion both begin at the first waypoint, so `nextPos` must not be empty.
  return seat == kBox ? startPos[0] : seat == kWindow ? startPos[1] : nextPos.front();
}

int BoxCastleCtrl::WaypointsTo(int seat) const {
  return seat == kBastion ? kWaypointsToBastion : static_cast<int>(nextPos.size());
}

void BoxCastleCtrl::Arrive(CatCtrl* cat) {
  HeadFor(cat, Entrance(cat->posNum), [this, cat] { CatMovingStart(cat, cat->posNum); });
}

void BoxCastleCtrl::CatMovingStart(CatCtrl* cat, int posNum) {
  cat->speed = kJumpSpeed;
  cat->isSatisfied = true;
  if (posNum == kWindow) {
    CatLayDownStart(cat);
  } else if (posNum == kBox) {
    StartRoutine(CatJumpingIn(cat));
  } else {
    // Replaces the jump speed set above, because these seats are walked to.
    cat->speed = kIndoorSpeed;
    // Waypoint 0 was the entrance, where the cat already stands.
    CatMovingUp(cat, 1);
  }
}

void BoxCastleCtrl::CatLayDownStart(CatCtrl* cat) {
  cat->PlaceAt(posList[kWindow]);
  LieDown(cat);
  cat->FlipBody(/*right=*/true);
  Settle(cat);
}

Routine BoxCastleCtrl::CatJumpingIn(CatCtrl* cat) {
  co_await Jump(cat, "Jump_Act", posList[kBox]);
  LieDown(cat);
  Settle(cat);
}

void BoxCastleCtrl::CatMovingUp(CatCtrl* cat, int waypoint) {
  // For the bastion, the call with 1 heads for `nextPos[1]` and the call with 2 goes on to the
  // seat.
  if (waypoint < WaypointsTo(cat->posNum)) {
    // The waypoint is captured by value, since the callback runs after this call has returned.
    HeadFor(cat, nextPos[waypoint], [=, this] { CatMovingUp(cat, waypoint + 1); });
    return;
  }
  HeadFor(cat, posList[cat->posNum], [this, cat] {
    LieDown(cat);
    Settle(cat);
  });
}

void BoxCastleCtrl::Leave(CatCtrl* cat) { CatMovingEnd(cat, cat->posNum); }

void BoxCastleCtrl::CatMovingEnd(CatCtrl* cat, int posNum) {
  cat->speed = kJumpSpeed;
  cat->isSatisfied = false;
  if (posNum == kWindow) {
    CatLayDownEnd(cat);
  } else if (posNum == kBox) {
    StartRoutine(CatJumpingOut(cat));
  } else {
    cat->speed = kIndoorSpeed;
    // The walk back starts at the last waypoint before the seat. For the bastion that is 1, then
    // 0, and the call with -1 releases the cat at the entrance.
    CatMovingDown(cat, WaypointsTo(posNum) - 1);
  }
}

void BoxCastleCtrl::CatLayDownEnd(CatCtrl* cat) {
  cat->PlaceAt(Entrance(kWindow));
  PlayWalk(cat);
  Release(cat);
}

Routine BoxCastleCtrl::CatJumpingOut(CatCtrl* cat) {
  co_await Jump(cat, "Jump_Act2", Entrance(kBox));
  PlayWalk(cat);
  Release(cat);
}

void BoxCastleCtrl::CatMovingDown(CatCtrl* cat, int waypoint) {
  if (waypoint < 0) {
    Release(cat);
    return;
  }
  PlayWalk(cat);
  HeadFor(cat, nextPos[waypoint], [=, this] { CatMovingDown(cat, waypoint - 1); });
}

void BoxCastleCtrl::TakeCamera() {
  cam->FocusOn(camPos[0], kShowStartZoom, /*uiOff=*/true);
  StartRoutine(cam->MoveToward(camPos[1], kShowEndZoom, kShowSpeed, /*lock=*/true, /*uiOff=*/true));
}

}  // namespace tovalin
