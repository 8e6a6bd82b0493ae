/*
 * Walks a cat up the waypoints to the telescope and down again in reverse. The arrival callback of
 * each leg calls the same method for the next one. The climb ends by starting the telescope and
 * calling Settle; the descent ends in Release, which frees the seat.
 */
#include "game/village/facilities/ObservatoryCtrl.h"

#include "engine/motion/Animator.h"
#include "game/village/cats/CatCtrl.h"
#include "game/village/facilities/CatSteps.h"

namespace tovalin {
namespace {

// One of the special cats has a place of its own at the eyepiece.
constexpr int kShiftedCat = -2;
constexpr Vec2 kSeatShift{-0.29f, 0.33475f};

}  // namespace

void ObservatoryCtrl::Admitted(CatCtrl* cat) {
  // Only this cat's target moves; `posList` keeps the plain seat for the next one.
  if (cat->catCode == kShiftedCat) cat->pos += kSeatShift;
}

void ObservatoryCtrl::Arrive(CatCtrl* cat) { CatMovingStart(cat, cat->posNum); }

void ObservatoryCtrl::CatMovingStart(CatCtrl* cat, int /*posNum*/) {
  cat->speed = kIndoorSpeed;
  cat->isSatisfied = true;
  CatMovingUp(cat, 0);
}

void ObservatoryCtrl::CatMovingUp(CatCtrl* cat, int waypoint) {
  cat->SetAnim(Track::Body, "Walk_Act", Loop::No);
  // With three waypoints, the calls with 0, 1 and 2 walk the stairs and the call with 3 goes on to
  // the seat.
  if (waypoint < std::ssize(nextPos)) {
    HeadFor(cat, nextPos[waypoint], [=, this] { CatMovingUp(cat, waypoint + 1); });
    return;
  }
  // Heads for `cat->pos` and not for the entry in `posList`, which would lose the shift made in
  // Admitted.
  HeadFor(cat, cat->pos, [this, cat] {
    telescope->Play("Telescope");
    cat->SetAnim(Track::Body, "Look_Act2", Loop::Yes);
    Settle(cat);
  });
}

void ObservatoryCtrl::Leave(CatCtrl* cat) { CatMovingEnd(cat, cat->posNum); }

void ObservatoryCtrl::CatMovingEnd(CatCtrl* cat, int /*posNum*/) {
  cat->speed = kIndoorSpeed;
  cat->isSatisfied = false;
  telescope->Play("TelescopeIdle");
  // The size is cast before the subtraction, so an empty `nextPos` gives -1 and the cat is
  // released at once.
  CatMovingDown(cat, static_cast<int>(nextPos.size()) - 1);
}

void ObservatoryCtrl::CatMovingDown(CatCtrl* cat, int waypoint) {
  PlayWalk(cat);
  if (waypoint < 0) {
    Release(cat);
  } else {
    HeadFor(cat, nextPos[waypoint], [=, this] { CatMovingDown(cat, waypoint - 1); });
  }
}

}  // namespace tovalin
