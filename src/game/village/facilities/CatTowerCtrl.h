#pragma once

#include "game/village/facilities/CtrlParent.h"

namespace tovalin {

// The cat tower. Its seats are its levels from the lowest up, and a cat jumps from one to the next
// on its way to its own and back. The stay is counted at the top of the climb.
class CatTowerCtrl : public CtrlParent {
 public:
  CatTowerCtrl();

 private:
  void Arrive(CatCtrl* cat) override;
  void Leave(CatCtrl* cat) override;

  void CatMovingStart(CatCtrl* cat, int posNum);
  Routine CatMovingUp(CatCtrl* cat, int posNum);
  void CatMovingEnd(CatCtrl* cat, int posNum);
  Routine CatMovingDown(CatCtrl* cat, int posNum);
};

}  // namespace tovalin
