#include "game/village/facilities/PoolCtrl.h"

#include "game/foundation/save/GameSaveLoad.h"
#include "game/progression/tutorial/TutorialStep.h"
#include "game/village/cats/CatCtrl.h"

namespace tovalin {
namespace {

constexpr float kStay = 25;
constexpr float kTutorialStay = 5;

// From the end of the stay until the cat has landed on the edge. Later seats wait their turn.
constexpr float kClimbOutTime = 3.3f;
constexpr float kClimbOutTimePerSeat = 0.4f;

}  // namespace

PoolCtrl::PoolCtrl() : CtrlParent(kStay, Admits::AnyCat) {}

float PoolCtrl::Stay() const { return HurriesCats(gsl->data.tutoNum) ? kTutorialStay : kStay; }

void PoolCtrl::Admitted(CatCtrl* cat) {
  cat->inPos = inPos;
  cat->outPos = outPos;
}

void PoolCtrl::Leave(CatCtrl* cat) {
  Vacate(cat);
  StartRoutine(PoolOut(cat, cat->posNum));
}

Routine PoolCtrl::PoolOut(CatCtrl* cat, int posNum) {
  co_await RealTime(kClimbOutTime + kClimbOutTimePerSeat * static_cast<float>(posNum));
  cat->speed = CatCtrl::kWalkSpeed;
  cat->SetAnim(Track::Body, "Walk_Act", Loop::Yes);
  SendOut(cat);
}

}  // namespace tovalin
