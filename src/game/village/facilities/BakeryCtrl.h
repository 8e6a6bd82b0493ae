#pragma once

#include <array>

#include "game/village/facilities/CtrlParent.h"

namespace tovalin {

// Cats loaf on whatever is warm. Seat 0 is on the ground; the others lie one above the other and
// are reached by jumping from each to the next, taken or not.
class BakeryCtrl : public CtrlParent {
 public:
  BakeryCtrl();

  void CatMovingStart(CatCtrl* cat, int posNum);
  void CatMovingEnd(CatCtrl* cat, int posNum);

  // Where a cat takes off: for seat 0, and for every higher seat.
  std::array<Vec2, 2> jumpPos;

 private:
  void Arrive(CatCtrl* cat) override;
  void Leave(CatCtrl* cat) override;

  Routine CatJumpingIn(CatCtrl* cat, int seat);
  Routine CatJumpingOut(CatCtrl* cat);
  Routine CatMovingUp(CatCtrl* cat, int seat);
  Routine CatMovingDown(CatCtrl* cat, int seat);
};

}  // namespace tovalin
