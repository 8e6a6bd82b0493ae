/*
 * Alternates dances and chases: each `Dance` starts a two-second routine, the routine calls
 * `Chase`, and `PlayAct` starts the next dance at the stop. `Play` replaces the base's version and
 * sets no overall timer, so the routine after the third dance ends the play itself.
 */
#include "game/village/toys/ToyBall.h"

#include "engine/motion/Animator.h"
#include "game/village/cats/CatCtrl.h"

namespace tovalin {
namespace {

constexpr float kDanceSeconds = 2;
constexpr float kChaseSpeed = 5;

}  // namespace

void ToyBall::Play() {
  if (!BeginPlay()) return;
  LowerFlags();
  cat->speed = kChaseSpeed;
  now_ = Leg::Out;
  if (cat->IsAtTarget()) Dance(/*facingRight=*/false);
}

void ToyBall::PlayAct() {
  toyIsWaitingForCatArrived = false;
  // `now_` already names the leg that follows this dance: `Back` at `endPos`, `Done` once back at
  // `toyPos`.
  Dance(/*facingRight=*/now_ == Leg::Back);
}

void ToyBall::PlayEnd() {
  // A routine left waiting would go on to use `cat` after `Free` has emptied it.
  StopRoutines();
  LowerFlags();
  Toy::PlayEnd();
}

Routine ToyBall::MakeBallMoveTo(float time) {
  co_await GameTime(time);
  switch (now_) {
    case Leg::Out:
      anim->SetBool("Start", true);
      Chase(endPos, Leg::Back);
      break;
    case Leg::Back:
      anim->SetBool("End", true);
      Chase(toyPos, Leg::Done);
      break;
    case Leg::Done:
      cat->speed = CatCtrl::kWalkSpeed;
      PlayEnd();
      break;
  }
}

void ToyBall::Dance(bool facingRight) {
  cat->FlipBody(facingRight);
  cat->SetAnim(Track::Body, "Dance_Act", Loop::Yes);
  StartRoutine(MakeBallMoveTo(kDanceSeconds));
}

void ToyBall::Chase(Vec2 target, Leg next) {
  cat->movement = target;
  cat->SetAnim(Track::Body, "Udada_Act", Loop::Yes);
  toyIsWaitingForCatArrived = true;
  now_ = next;
}

void ToyBall::LowerFlags() {
  anim->SetBool("Start", false);
  anim->SetBool("End", false);
}

}  // namespace tovalin
