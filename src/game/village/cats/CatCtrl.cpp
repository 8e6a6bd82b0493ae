/*
 * Drives one cat, frame by frame, from a set of flags and a single target. Each frame loads the
 * next route point, if one is left, into `movement`, then either steps towards it or acts on
 * having arrived, and turns the body last. Roads between squares are walked before a facility's
 * own route, whose end leads to a seat or to the choice after a visit. Timed callbacks change the
 * same flags and target from outside that path, so their order counts: `isWaiting` must be set
 * before `Around`, which otherwise sends the cat nowhere.
 */
#include "game/village/cats/CatCtrl.h"

#include "base/Random.h"
#include "engine/Camera.h"
#include "engine/Object.h"
#include "game/foundation/base/SimpleExtended.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/progression/outings/OutingManager.h"
#include "game/progression/tutorial/Tutorial.h"
#include "game/village/Depth.h"
#include "game/village/TotalManager.h"
#include "game/village/camera/CameraZoomMove.h"
#include "game/village/squares/SquareCtrl.h"
#include "game/village/squares/SquareRoute.h"
#include "game/village/toys/Toy.h"

namespace tovalin {
namespace {

// `IsWalking` compares the playing animation with this name, so a call that spells the name out
// has to match it.
constexpr std::string_view kWalk = "Walk_Act";
constexpr std::array kWaitingPoses = {"Sit_Act", "LayDownLeg_Act"};
constexpr std::array kSeatPoses = {"Nea_Act", "LayDown_Act", "LayDownLeg_Act"};

constexpr float kStrollSpeed = 2;
constexpr float kOutingSpeed = 3.5f;
constexpr float kBoxJumpSpeed = 7;
constexpr float kArrivalJumpSpeed = 8;

constexpr int kVisitsPerOuting = 10;
constexpr float kStrollAfterVisit = 6;
constexpr float kStrollAfterPlay = 1.3f;
constexpr float kStrollBeforeOuting = 10;
constexpr float kVanishInBox = 0.65f;
constexpr float kTutorialFollowZoom = 15;

}  // namespace

void CatCtrl::OnCreate() {
  anim = object().GetBelow<Skeleton>();
  movement = object().position;
}

void CatCtrl::SetAnim(Track track, std::string_view name, Loop loop) {
  if (anim) anim->Play(track, name, loop);
}

void CatCtrl::SetNextAnim(Track track, std::string_view name, Loop loop, float time) {
  if (anim) anim->Queue(track, name, loop, time);
}

void CatCtrl::FlipBody(bool right) {
  facingRight = right;
  FlipBody();
}

void CatCtrl::FlipBody() { object().scale.x = facingRight ? -1 : 1; }

int CatCtrl::GetSortingOrderNum() const { return anim->order; }

Routine CatCtrl::AddMovement(Vec2 target, float time, float newSpeed) {
  co_await GameTime(time);
  // The default of -1 fails this test and leaves the speed as it is.
  if (newSpeed > 0) speed = newSpeed;
  movement = target;
}

void CatCtrl::MoveAfter(float time, Vec2 target, float newSpeed) {
  StartRoutine(AddMovement(target, time, newSpeed));
}

void CatCtrl::MoveToPos(Vec2 target) {
  object().position = MoveTowards(object().position, target, speed * clock().delta());
}

// Setting the target too keeps the cat from walking back to its old one; a route that is still
// unfinished sets `movement` again in the next frame.
void CatCtrl::PlaceAt(Vec2 point) { object().position = movement = point; }

bool CatCtrl::IsAtTarget() const {
  return SimpleExtended::IsOnTheSamePosition(object().position, movement);
}

void CatCtrl::SetSquareRoute(RouteView road, int targetSquare) {
  routeSquare = road;
  squareNumChange = targetSquare;
  if (road.empty()) return;
  speed = kWalkSpeed;
  isWaiting = false;
}

void CatCtrl::SetRoute(RouteView path, int num) {
  route = path;
  routeBegun_ = false;
  toDoNum = num;
  outFromDev = num < 0;
  if (outFromDev) return;
  speed = kWalkSpeed;
  isWaiting = false;
}

void CatCtrl::SetRoute(RouteView path, int num, RouteView road, int targetSquare) {
  SetSquareRoute(road, targetSquare);
  SetRoute(path, num);
}

void CatCtrl::OnFrame() {
  anim->order = DepthAt(object().position.y);
  FollowRoute();
  isMoving = !IsAtTarget();
  if (isMoving) {
    Walk();
  } else {
    Arrive();
  }
  TurnToTarget();
}

void CatCtrl::FollowRoute() {
  const bool onRoad = !routeSquare.empty();
  RouteView& way = onRoad ? routeSquare : route;
  if (way.empty()) return;

  // Written anew in each frame, so a target set elsewhere does not last while route points are
  // left.
  movement = way.front();
  if (!IsAtTarget()) {
    const bool gettingDown = outFromDev && !routeBegun_;  // The facility's own animation plays on.
    if (!gettingDown) KeepWalking();
    return;
  }

  way = way.subspan(1);
  routeBegun_ = true;
  if (!way.empty()) return;
  if (onRoad) {
    ReachSquare();
  } else {
    ReachRouteEnd();
  }
}

void CatCtrl::ReachSquare() {
  // One square nearer to the goal: from 2 to 0 this adds 0 - 1, so the cat is now in square 1 and
  // the next road is fetched from there.
  squareNum += (squareNum < squareNumChange) - (squareNum > squareNumChange);
  SetSquareRoute(sr->GetRoute(squareNum, squareNumChange), squareNumChange);
  aroundBound = sr->GetAroundBound(squareNum);
  if (!routeSquare.empty()) return;

  if (squareNum == kHomeSquare && isOuting) {
    tm->om->OutingStart(this);
  } else if (toDoNum == kNoFacility) {
    isWaiting = true;
    Around();
    tm->JoinLine(this);
  }
}

void CatCtrl::ReachRouteEnd() {
  isWaiting = std::exchange(outFromDev, false);
  if (isWaiting) {
    UsedDev();
  } else if (catIn) {
    StartRoutine(std::move(catIn));
  } else {
    ToDo();
  }
}

void CatCtrl::Arrive() {
  if (catPosArrivedAct) {
    std::exchange(catPosArrivedAct, nullptr)();
  } else if (catPosArrivedAct2) {
    const auto act = catPosArrivedAct2;  // It may replace itself.
    act();
  } else if (isOuting && !isOutingEnd && routeSquare.empty()) {
    // Set before the call, so that the box takes the cat once. The road must be empty because
    // reaching a waypoint on the way home also counts as an arrival for that frame.
    isOutingEnd = true;
    tm->om->OutingInTheBox(this);
  } else if (isPlaying) {
    ArriveAtToy();
  } else if (isWaiting) {
    // The pose is picked once: after `Rest` the walk no longer plays, so later frames leave it
    // alone.
    if (IsWalking()) Rest();
  } else {
    ArriveAtSeat();
  }
}

void CatCtrl::ArriveAtToy() {
  if (!toy) return;
  if (!isPlayStarted) {
    toy->Play();
  } else if (toy->toyIsWaitingForCatArrived) {
    toy->PlayAct();
  }
}

void CatCtrl::ArriveAtSeat() {
  const SeatAct act = std::exchange(animNum, SeatAct::None);
  if (act == SeatAct::StartStay) StartStay();
  if (act == SeatAct::Rest) {
    isUsing = true;
    SetAnim(Track::Body, random().Pick(kSeatPoses), Loop::Yes);
  }
}

void CatCtrl::Walk() {
  // A cat that is not idle keeps the animation chosen for it, such as the jump to its seat.
  if (isWaiting && !isOutingEnd && !isPlayStarted) KeepWalking();
  MoveToPos(movement);
}

void CatCtrl::TurnToTarget() {
  if (!IsAtTarget() && movement.x != object().position.x) {
    facingRight = movement.x > object().position.x;
  }
  FlipBody();
}

bool CatCtrl::IsWalking() const { return anim->Playing(Track::Body) == kWalk; }

void CatCtrl::KeepWalking() {
  if (!IsWalking()) SetAnim(Track::Body, kWalk, Loop::Yes);
}

void CatCtrl::Rest() { SetAnim(Track::Body, random().Pick(kWaitingPoses), Loop::Yes); }

// The tutorial goes first. Otherwise about one visit in ten leads to an outing; failing that, a
// toy of the square may take the cat, and if none does it strolls for 6 seconds and joins the
// line. With a negative `squareNum` there is no square to ask.
void CatCtrl::UsedDev() {
  if (StartTutorialOuting()) return;
  if (tm->tuto->CheckTutoFinished() && random().Range(0, kVisitsPerOuting) == 0) {
    Around();
    StartRoutine(OutingAlert(/*waiting=*/true));
  } else if (squareNum < 0 || !tm->squareCtrl[squareNum]->SetToyPlayable(this)) {
    Around();
    After(kStrollAfterVisit, [this] { AddWaitLine(); });
  }
}

void CatCtrl::Around() {
  aroundBound = sr->GetAroundBound(squareNum);
  if (!isWaiting) return;
  speed = kStrollSpeed;
  movement = RandomPointInBounds(aroundBound);
}

void CatCtrl::AroundStart() {
  // The pool and the cabinet may have taken a newcomer already.
  if (toDoNum == kNoFacility) isWaiting = true;
}

Vec2 CatCtrl::RandomPointInBounds(Rect bounds) const {
  // Draws again until a point is clear, so `bounds` must hold at least one such point for the loop
  // to end.
  for (;;) {
    const Vec2 point = random().PointIn(bounds);
    if (squareNum < 0 || tm->squareCtrl[squareNum]->ToyPosOutCheck(point)) return point;
  }
}

void CatCtrl::AddWaitLine() {
  if (StartTutorialOuting()) return;
  isWaiting = true;
  tm->JoinLine(this);
}

// True tells the caller to drop its own plan, because the cat is already being sent on its outing,
// without the last stroll.
bool CatCtrl::StartTutorialOuting() {
  if (tm->gsl->data.tutoNum != TutorialStep::AwaitOuting) return false;
  tm->tuto->TutoCheck(TutorialStep::FollowCat);
  tm->cam->mainCam->size = kTutorialFollowZoom;
  tm->cam->follow = &object();
  StartRoutine(OutingAlert(/*waiting=*/false));
  return true;
}

void CatCtrl::Spawn(Vec2 landing) {
  Reset(kArrivalJumpSpeed);
  HopOut("Jump_Act");
  MoveAfter(2, landing, kArrivalJumpSpeed);
}

void CatCtrl::ReSpawn() {
  Reset(7.5f);
  isWaiting = true;
  Rest();
}

void CatCtrl::CatToyPlayingEnd() {
  SetAnim(Track::Body, "Idle_Act", Loop::Yes);
  isPlaying = isPlayStarted = false;
  toy = nullptr;
  isWaiting = true;
  Around();
  After(kStrollAfterPlay, [this] { AddWaitLine(); });
}

Routine CatCtrl::OutingAlert(bool waiting) {
  if (waiting) co_await RealTime(kStrollBeforeOuting);
  tm->LeaveLine(this);
  if (squareNum == kHomeSquare) {
    tm->om->OutingStart(this);
    speed = kOutingSpeed;
  } else {
    isOuting = true;
    SetSquareRoute(sr->GetRoute(squareNum, kHomeSquare), kHomeSquare);
  }
}

void CatCtrl::IntoTheOutingBox() {
  if (tm->gsl->data.tutoNum == TutorialStep::FollowCat) {
    tm->tuto->TutoCheck(TutorialStep::CollectOuting);
  }
  speed = kBoxJumpSpeed;
  SetAnim(Track::Body, "Jump_Act2", Loop::No);
  After(kVanishInBox, [this] { OutingSetActiveFalseInvoke(); });
}

void CatCtrl::OutingSetActiveFalseInvoke() {
  // Paused in mid-jump for longer than the outing lasts, the cat is back already.
  if (isOutingEnd) SetActive(false);
}

Routine CatCtrl::OutingSetActiveFalse() {
  co_await RealTime(kVanishInBox);
  SetActive(false);
}

void CatCtrl::ComeBackFromOuting(Vec2 landing) {
  Reset(kBoxJumpSpeed);
  HopOut("Jump_Act2");
  MoveAfter(1.55f, landing);
  After(3.5, [this] { AddWaitLine(); });
}

void CatCtrl::RespawnOuting(Vec2 boxPoint) {
  Reset(kBoxJumpSpeed);
  isOuting = true;
  PlaceAt(boxPoint);
  SetActive(false);
}

void CatCtrl::Reset(float newSpeed) {
  isUsing = isSatisfied = isWaiting = false;
  isOuting = isOutingEnd = isPlaying = isPlayStarted = false;
  animNum = SeatAct::None;
  speed = newSpeed;
}

// The times belong together: the jump starts at 1.5 seconds and gives way to idling at 1.5 + 1.7 =
// 3.2, then `AroundStart` frees the cat at 3.25 and `Around` sends it strolling at 3.3. In the
// reverse order the stroll would find a cat that is not waiting and do nothing.
void CatCtrl::HopOut(std::string_view jump) {
  SetAnim(Track::Body, "Idle_Act", Loop::Yes);
  SetNextAnim(Track::Body, jump, Loop::No, 1.5f);
  SetNextAnim(Track::Body, "Idle_Act", Loop::Yes, 1.7f);
  After(3.25, [this] { AroundStart(); });
  After(3.3, [this] { Around(); });
}

}  // namespace tovalin
