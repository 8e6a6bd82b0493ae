/*
 * Jumps are routines that last a fixed time, while HeadFor returns at once and reports arrival
 * through a callback.
 */
#include "game/village/facilities/CatSteps.h"

#include <utility>

#include "game/village/cats/CatCtrl.h"

namespace tovalin {
namespace {

constexpr float kJumpTime = 1.5f;
constexpr float kDropDelay = 0.1f;
constexpr float kLieDownDelay = 1.4f;

}  // namespace

Routine Jump(CatCtrl* cat, std::string_view motion, Vec2 target, float takeOff) {
  cat->SetAnim(Track::Body, motion, Loop::No);
  cat->MoveAfter(takeOff, target);
  // The wait is timed and does not check for landing. With the default take-off of 0.4 seconds,
  // 1.1 remain for the flight; a longer one would still be under way when the caller goes on.
  co_await RealTime(kJumpTime);
}

Routine JumpDown(CatCtrl* cat, Vec2 target) {
  co_await Jump(cat, "Jump_Act2", target, kDropDelay);
  cat->SetAnim(Track::Body, "Idle_Act", Loop::Yes);
}

void HeadFor(CatCtrl* cat, Vec2 target, std::function<void()> then) {
  cat->movement = target;
  // Replaces the callback of an earlier leg, which is then not called.
  cat->catPosArrivedAct = std::move(then);
}

void PlayWalk(CatCtrl* cat) { cat->SetAnim(Track::Body, "Walk_Act", Loop::Yes); }

void LieDown(CatCtrl* cat, std::string_view pose) {
  cat->SetNextAnim(Track::Body, pose, Loop::Yes, kLieDownDelay);
}

}  // namespace tovalin
