/*
 * Serves a cat in timed steps after it arrives and clears its dish when it leaves. The seat number
 * picks the routes, the animator's state and layer, and the dish, so `foodList` needs an entry for
 * each seat.
 */
#include "game/village/facilities/ResCtrl.h"

#include "engine/draw/Sprite.h"
#include "engine/motion/Animator.h"
#include "game/village/cats/CatCtrl.h"

namespace tovalin {
namespace {

constexpr float kStay = 25;
constexpr float kServeDelay = 1.5f;
constexpr float kMealDelay = 0.75f;

}  // namespace

ResCtrl::ResCtrl() : CtrlParent(kStay) {}

std::string ResCtrl::SeatState(int posNum) { return "Seat" + std::to_string(posNum + 1); }

RouteView ResCtrl::RouteIn(int seat) const {
  // Tested first: with three seats, 0 takes `route1`, 1 takes `route2` and 2 takes `route`.
  if (IsLast(seat)) return route;
  return seat == 0 ? route1 : route2;
}

RouteView ResCtrl::RouteOut(int seat) const {
  if (IsLast(seat)) return outRoute;
  return seat == 0 ? outRoute1 : outRoute2;
}

void ResCtrl::Arrive(CatCtrl* cat) {
  CtrlParent::Arrive(cat);
  StartRoutine(Eat(cat, cat->posNum));
}

Routine ResCtrl::Eat(CatCtrl* cat, int posNum) {
  co_await RealTime(kServeDelay);
  // States count from 1 but layers from 0, so seat 0 plays "Seat1" on layer 0.
  catAnim->Restart(SeatState(posNum), /*layer=*/posNum);
  co_await RealTime(kMealDelay);
  cat->SetAnim(Track::Body, "Eat_Act", Loop::Yes);
  // The dish shows 2.25 seconds after the routine starts: 1.5 until serving, then 0.75.
  foodList[posNum]->SetActive(true);
}

void ResCtrl::Leave(CatCtrl* cat) {
  foodList[cat->posNum]->SetActive(false);
  Release(cat);
}

}  // namespace tovalin
