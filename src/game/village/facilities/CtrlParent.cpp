#include "game/village/facilities/CtrlParent.h"

#include <algorithm>

#include "game/village/TotalManager.h"
#include "game/village/cats/CatCtrl.h"
#include "game/village/squares/SquareRoute.h"

namespace tovalin {

// The flags are sized once, here, so a seat added to `posList` later is not offered.
void CtrlParent::OnCreate() { posUseList.assign(posList.size(), true); }

std::optional<int> CtrlParent::FirstFreeSeat() const {
  const auto found = std::find(posUseList.begin(), posUseList.end(), true);
  if (found == posUseList.end()) return std::nullopt;
  return static_cast<int>(found - posUseList.begin());
}

bool CtrlParent::InAct(CatCtrl* cat, SquareRoute* sr) {
  // `admits_` is empty in a plain CtrlParent, which makes this false for every cat.
  const bool welcome = admits_ && (admits_ == Admits::AnyCat || cat->isWaiting);
  const std::optional<int> seat = FirstFreeSeat();
  if (!welcome || !seat) return false;

  posUseList[*seat] = false;
  cat->posNum = *seat;
  cat->pos = posList[*seat];
  cat->SetRoute(RouteIn(*seat), InCode(), sr->GetRoute(cat->squareNum, squareNum), squareNum);
  cat->catIn = CatIN(cat);
  cat->catOut = CatOUT(cat);
  Admitted(cat);
  return true;
}

Routine CtrlParent::CatIN(CatCtrl* cat) {
  co_await NextFrame();
  cat->toDoNum = InCode();
  Arrive(cat);
}

void CtrlParent::Arrive(CatCtrl* cat) { cat->ToDo(); }

void CtrlParent::Settle(CatCtrl* cat) {
  cat->tm->SetCusInOutAlert(ctrlNumber, /*isIn=*/true, cat->pos);
  cat->isUsing = true;
  cat->ToDo();
}

Routine CtrlParent::CatOUT(CatCtrl* cat) {
  co_await RealTime(Stay());
  // Facility 3 has in-code 6 and out-code 7. A cat that no longer holds 6 after the wait is left
  // alone, and its seat is not freed here.
  if (cat->toDoNum != InCode()) co_return;
  cat->toDoNum = OutCode();
  Leave(cat);
}

void CtrlParent::Leave(CatCtrl* cat) { Release(cat); }

void CtrlParent::Release(CatCtrl* cat) {
  Vacate(cat);
  SendOut(cat);
}

void CtrlParent::Vacate(CatCtrl* cat) {
  posUseList[cat->posNum] = true;
  cat->toDoNum = OutCode();
  cat->ToDo();
}

void CtrlParent::SendOut(CatCtrl* cat) {
  // The way out may depend on the seat, so `posNum` must still hold it after Vacate.
  cat->SetRoute(RouteOut(cat->posNum), CatCtrl::kNoFacility);
}

}  // namespace tovalin
