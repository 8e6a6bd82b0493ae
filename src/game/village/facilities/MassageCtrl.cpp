/*
 * Drives one preset cat through the stages of a visit by hand, without InAct or its routines.
 */
#include "game/village/facilities/MassageCtrl.h"

#include "game/village/cats/CatCtrl.h"
#include "game/village/facilities/FacilityIndex.h"

namespace tovalin {
namespace {

constexpr int kSaunaIn = 2 * facility::kSauna;
constexpr int kSaunaOut = kSaunaIn + 1;
constexpr float kGetUpTime = 0.2f;

}  // namespace

void MassageCtrl::Test() {
  if (const std::optional<int> seat = FirstFreeSeat()) {
    posUseList[*seat] = false;
    cat->pos = posList[*seat];
    cat->posNum = *seat;
  }
  // With no free seat the cat still walks the route, and keeps the seat number and position it
  // had.
  cat->SetRoute(route, kSaunaIn);
}

void MassageCtrl::Test1() {
  // The cat may hold no seat of this list, so its number is checked before use as an index.
  if (cat->posNum >= 0 && cat->posNum < std::ssize(posUseList)) posUseList[cat->posNum] = true;
  cat->toDoNum = kSaunaOut;
  cat->ToDo();
  After(kGetUpTime, [this] { Test2(); });
}

void MassageCtrl::Test2() { SendOut(cat); }

}  // namespace tovalin
