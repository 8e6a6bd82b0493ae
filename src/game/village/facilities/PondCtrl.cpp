/*
 * Walks a cat in from the last seat to its own, settles it there, and later walks it out the same
 * way. Each step heads for one seat, and its arrival callback starts the next step, so the walk is
 * a chain of calls rather than a loop. Speed and `isSatisfied` are set once, before the chain
 * starts.
 */
#include "game/village/facilities/PondCtrl.h"

#include "base/Random.h"
#include "game/village/cats/CatCtrl.h"
#include "game/village/facilities/CatSteps.h"

namespace tovalin {
namespace {

constexpr int kLilyPad = 0;

constexpr std::string_view kLilyPadPoses[] = {"LayDown_Act", "LayDownLeg_Act", "Happy_Act"};
constexpr std::string_view kJettyPoses[] = {"Look_Act3", "Look_Act4"};

void PlayStep(CatCtrl* cat, bool overWater) {
  if (overWater) {
    cat->SetAnim(Track::Body, "Jump_Act2", Loop::No);
  } else {
    PlayWalk(cat);
  }
}

}  // namespace

void PondCtrl::Arrive(CatCtrl* cat) { CatMovingStart(cat, cat->posNum); }

void PondCtrl::CatMovingStart(CatCtrl* cat, int /*posNum*/) {
  cat->speed = kIndoorSpeed;
  cat->isSatisfied = true;
  CatMovingUp(cat, LastSeat());
}

// Going "up" lowers the number: with four seats, a cat for seat 1 passes 3 and 2, then sits down
// at 1.
void PondCtrl::CatMovingUp(CatCtrl* cat, int place) {
  PlayStep(cat, /*overWater=*/place == kLilyPad);
  HeadFor(cat, posList[place], [=, this] {
    if (place == cat->posNum) {
      SitDown(cat);
    } else {
      CatMovingUp(cat, place - 1);
    }
  });
}

void PondCtrl::SitDown(CatCtrl* cat) {
  const std::string_view pose =
      cat->posNum == kLilyPad ? random().Pick(kLilyPadPoses) : random().Pick(kJettyPoses);
  cat->SetAnim(Track::Body, pose, Loop::Yes);
  Settle(cat);
}

void PondCtrl::Leave(CatCtrl* cat) { CatMovingEnd(cat, cat->posNum); }

void PondCtrl::CatMovingEnd(CatCtrl* cat, int posNum) {
  cat->speed = kIndoorSpeed;
  cat->isSatisfied = false;
  // A cat on the last seat gets a number past the end here and is released without another step.
  CatMovingDown(cat, posNum + 1);
}

void PondCtrl::CatMovingDown(CatCtrl* cat, int place) {
  if (place > LastSeat()) {
    PlayWalk(cat);
    Release(cat);
    return;
  }
  // On the way out only a cat from seat 0 heads for seat 1, so this step is the jump back.
  PlayStep(cat, /*overWater=*/place == kLilyPad + 1);
  HeadFor(cat, posList[place], [=, this] { CatMovingDown(cat, place + 1); });
}

}  // namespace tovalin
