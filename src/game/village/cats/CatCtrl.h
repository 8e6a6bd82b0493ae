#pragma once

#include <functional>
#include <string_view>

#include "base/Rect.h"
#include "engine/Component.h"
#include "engine/skeleton/Skeleton.h"
#include "game/village/squares/Route.h"

namespace tovalin {

class SquareRoute;
class TotalManager;
class Toy;

// One cat of the village. It walks where facilities, toys and the outing box send it, and between
// visits chooses for itself: a toy, a stroll and the waiting line, or now and then an outing.
//
// A cat always heads for `movement`; a route only keeps moving that target on.
class CatCtrl : public Component {
 public:
  static constexpr int kNoFacility = -1;
  static constexpr float kWalkSpeed = 3;
  static constexpr float kKeepSpeed = -1;

  // What a cat does on reaching its seat.
  enum class SeatAct { None = -1, Rest = 0, StartStay = 2 };

  void SetAnim(Track track, std::string_view name, Loop loop);
  // Queues an animation to begin `time` seconds after the one before it began.
  void SetNextAnim(Track track, std::string_view name, Loop loop, float time);
  void FlipBody(bool right);
  void FlipBody();
  int GetSortingOrderNum() const;

  // After `time` seconds of game time the cat heads for `target`. The caller starts the routine.
  Routine AddMovement(Vec2 target, float time, float newSpeed = kKeepSpeed);
  // The same, started on the cat.
  void MoveAfter(float time, Vec2 target, float newSpeed = kKeepSpeed);
  void MoveToPos(Vec2 target);
  void Movement(Vec2 target) { movement = target; }
  // Puts the cat there at once, with nowhere to go.
  void PlaceAt(Vec2 point);
  bool IsAtTarget() const;

  // Routes are borrowed. The square route is walked first.
  void SetSquareRoute(RouteView road, int targetSquare);
  // With an in-code this is a walk in, with `kNoFacility` a walk out.
  void SetRoute(RouteView path, int num);
  void SetRoute(RouteView path, int num, RouteView road, int targetSquare);

  // Acts out `toDoNum`: an in-code takes the seat and starts `catOut`, an out-code leaves a bubble.
  void ToDo();
  // The choice after a visit.
  void UsedDev();
  // A waiting cat strolls to a new spot of its square.
  void Around();
  void AroundStart();
  void AroundBound(Rect area) { aroundBound = area; }
  // A point that is clear of the toys of the cat's square.
  Vec2 RandomPointInBounds(Rect bounds) const;
  void AddWaitLine();

  // The entrances of a newly adopted cat and of one that the player already had.
  void Spawn(Vec2 landing);
  void ReSpawn();
  void CatToyPlayingEnd();

  // Leaves the line and heads for the outing box; if `waiting`, after a last stroll.
  Routine OutingAlert(bool waiting);
  void IntoTheOutingBox();
  void OutingSetActiveFalseInvoke();
  Routine OutingSetActiveFalse();
  void ComeBackFromOuting(Vec2 landing);
  void RespawnOuting(Vec2 boxPoint);

  SquareRoute* sr = nullptr;
  TotalManager* tm = nullptr;
  Skeleton* anim = nullptr;  // Found on or below the cat's object.
  Toy* toy = nullptr;
  int catCode = -1;  // The kind: 0 to 13, or -1 to -3 for the special cats.

  bool isUsing = false;
  bool isSatisfied = false;  // A tap then gets a purr.
  bool isWaiting = false;    // Idle, so that it may be sent somewhere.
  bool isPlaying = false;
  bool isPlayStarted = false;
  bool isOuting = false;
  bool isOutingEnd = false;  // It has reached the box.

  // The visit, as handed over by the facility. Starting a routine empties its field.
  int toDoNum = kNoFacility;
  Routine catIn;
  Routine catOut;
  Vec2 pos;  // The seat.
  int posNum = -1;
  Vec2 inPos;
  Vec2 outPos;
  SeatAct animNum = SeatAct::None;

  // When the cat stands at its target: the first runs once, the second in every frame until it is
  // cleared. Either may replace or clear itself.
  std::function<void()> catPosArrivedAct;
  std::function<void()> catPosArrivedAct2;

  Vec2 movement;
  float speed = 8;  // Units a second, in game time.
  bool isMoving = false;
  bool facingRight = true;
  int squareNum = kHomeSquare;
  int squareNumChange = kHomeSquare;
  Rect aroundBound;
  RouteView routeSquare;  // What is left to walk of each.
  RouteView route;
  bool outFromDev = false;

 private:
  void OnCreate() override;
  void OnFrame() override;

  void FollowRoute();
  void ReachSquare();
  void ReachRouteEnd();
  void Arrive();
  void ArriveAtToy();
  void ArriveAtSeat();
  void Walk();
  void TurnToTarget();
  bool IsWalking() const;
  void KeepWalking();
  void Rest();
  void Reset(float newSpeed);
  bool StartTutorialOuting();
  void HopOut(std::string_view jump);

  void TakeSeat(int facilityIndex);
  void LeaveSeat(int facilityIndex);
  void StartStay();

  bool routeBegun_ = false;

  REFERENCES(sr, tm);
};

}  // namespace tovalin
