/*
 * Brings a cat to its tea and back: seat 0 is reached directly, while the other seat goes through
 * `nextPos` both ways. `CatSmellStart` turns on the seat's hearts and cup, and `CatSmellEnd` turns
 * them off and releases the cat.
 */
#include "game/village/facilities/TeaHouseCtrl.h"

#include "engine/Object.h"
#include "engine/draw/Particles.h"
#include "game/village/cats/CatCtrl.h"
#include "game/village/facilities/CatSteps.h"

namespace tovalin {
namespace {

constexpr int kNearSeat = 0;
constexpr float kSmellTime = 2.8f;

}  // namespace

void TeaHouseCtrl::Arrive(CatCtrl* cat) {
  // Captures by value, because on the way round through `nextPos` it runs as an arrival callback,
  // not within this call.
  const auto takeSeat = [this, cat] {
    HeadFor(cat, posList[cat->posNum], [this, cat] { CatSmellStart(cat, cat->posNum); });
  };
  if (cat->posNum == kNearSeat) {
    takeSeat();
  } else {
    HeadFor(cat, nextPos, takeSeat);
  }
}

void TeaHouseCtrl::CatSmellStart(CatCtrl* cat, int posNum) {
  cat->speed = kIndoorSpeed;
  cat->isSatisfied = true;
  cat->SetAnim(Track::Body, "Smell_Act", Loop::No);
  // The smelling plays once; after 2.8 seconds the happy pose takes over and loops.
  cat->SetNextAnim(Track::Body, "Happy_Act", Loop::Yes, kSmellTime);
  heartList[posNum]->Play();
  teaCupList[posNum]->SetActive(true);
  Settle(cat);
}

void TeaHouseCtrl::Leave(CatCtrl* cat) {
  if (cat->posNum == kNearSeat) {
    CatSmellEnd(cat, kNearSeat);
    return;
  }
  PlayWalk(cat);
  // The cup and hearts stay on until the cat has reached `nextPos`.
  HeadFor(cat, nextPos, [this, cat] { CatSmellEnd(cat, cat->posNum); });
}

void TeaHouseCtrl::CatSmellEnd(CatCtrl* cat, int posNum) {
  cat->speed = kIndoorSpeed;
  heartList[posNum]->Stop();
  teaCupList[posNum]->SetActive(false);
  PlayWalk(cat);
  Release(cat);
}

}  // namespace tovalin
