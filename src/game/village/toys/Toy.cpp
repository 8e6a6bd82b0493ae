/*
 * Runs one cat's visit to a toy. `SetCatMoveToThis` reserves the toy and sends the cat to
 * `toyPos`, `Play` poses it according to `toyID` and starts a timer, and `PlayEnd` puts the toy
 * back to idle and lets the cat go through `Free`. `cat` and `isNotUsed` together hold the
 * reservation until then. At the wheel and the tent the cat goes on to `toyPlayPos`, and returns
 * to `toyPos` before it is freed.
 */
#include "game/village/toys/Toy.h"

#include "engine/motion/Animator.h"
#include "game/coats/CatKind.h"
#include "game/foundation/interface/SortingOrder.h"
#include "game/village/cats/CatCtrl.h"

namespace tovalin {
namespace {

constexpr float kApproachSpeed = 4;
constexpr float kWheelJumpSpeed = 3.3f;

constexpr float PlaySeconds(int toy) {
  return toy == Toy::kRunningWheel ? 14 : toy == Toy::kJackInTheBox ? 1 : 6;
}

}  // namespace

void Toy::SetCatMoveToThis(CatCtrl* player) {
  cat = player;
  isNotUsed = false;
  cat->toy = this;
  cat->isWaiting = cat->isPlayStarted = false;
  cat->isPlaying = true;
  cat->movement = toyPos;
  cat->speed = kApproachSpeed;
  Pose("Walk_Act");
}

bool Toy::BeginPlay() {
  // Without this check, a cat whose `isPlaying` was cleared on the way would still be posed and
  // timed.
  if (!cat || !cat->isPlaying) return false;
  toyIsWaitingForCatArrived = false;
  cat->isPlayStarted = true;
  return true;
}

void Toy::Play() {
  if (!BeginPlay()) return;
  switch (toyID) {
    case kScratchingPost:
      cat->FlipBody(false);
      Pose("Scratch_Act");
      break;
    case kCatnipMat:
    case kFishPillow:
      Pose("Nea_Act");
      break;
    case kDonutBed:
      Pose("LayDown_Act");
      break;
    case kBasket:
    case kTeacup:
      // One above the cat, so that the front part is drawn over it; `PlayEnd` has `so` sort again
      // afterwards.
      front->order = cat->GetSortingOrderNum() + 1;
      cat->FlipBody(true);
      anim->Play(cat->catCode == CatKind::Kitten ? "UseForBaby" : "Use");
      Pose("LayDownLeg_Act");
      break;
    case kMilkFountain:
      cat->FlipBody(true);
      Pose("SitLeak_Act");
      break;
    case kRunningWheel:
      cat->speed = kWheelJumpSpeed;
      GoOn(toyPlayPos, "Jump_Act2", Loop::Yes, [this] {
        cat->FlipBody(true);
        Use("Udada_Act");
      });
      break;
    case kJackInTheBox:
      cat->FlipBody(false);
      Use("Idle_Act");
      cat->SetNextAnim(Track::Body, "Sur_Act", Loop::No, 0.3f);
      break;
    case kTent:
      cat->speed = kApproachSpeed;
      GoOn(toyPlayPos, "Walk_Act", Loop::Yes, [this] { Use("FrontLayDown_Act"); });
      break;
    default:
      break;
  }
  // Counted from the start of the play, so the wheel's 14 seconds include the jump in, and the
  // tent's 6 the walk in.
  After(PlaySeconds(toyID), [this] { PlayEnd(); });
}

void Toy::PlayEnd() {
  if (!cat) return;
  CancelDelayedCalls();  // A play that is cut short must not end the next cat's as well.
  anim->Play("Idle");
  so->ReSortingOrder();
  if (toyID == kRunningWheel) {
    GoOn(toyPos, "Jump_Act2", Loop::No, [this] { Free(); });
  } else if (toyID == kTent) {
    GoOn(toyPos, "Walk_Act", Loop::Yes, [this] { Free(); });
  } else {
    Free();
  }
}

void Toy::Pose(std::string_view name) { cat->SetAnim(Track::Body, name, Loop::Yes); }

void Toy::Use(std::string_view pose) {
  anim->Play("Use");
  Pose(pose);
}

void Toy::GoOn(Vec2 target, std::string_view gait, Loop loop, std::function<void()> onArrival) {
  cat->movement = target;
  cat->SetAnim(Track::Body, gait, loop);
  cat->catPosArrivedAct = std::move(onArrival);
}

void Toy::Free() {
  // `cat` is emptied before the call, so a `PlayEnd` made from within it would find no cat. The
  // toy counts as free only afterwards, so it cannot be offered again meanwhile.
  std::exchange(cat, nullptr)->CatToyPlayingEnd();
  isNotUsed = true;
}

}  // namespace tovalin
