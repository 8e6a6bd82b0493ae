#pragma once

#include "game/village/facilities/CtrlParent.h"

namespace tovalin {

// The cabinet, in whose compartments cats curl up. Seat 2 is the one that they walk into.
class CabinetCtrl : public CtrlParent {
 public:
  CabinetCtrl();

  Vec2 outPos;  // Where a leaving cat heads for.

 private:
  void Leave(CatCtrl* cat) override;
};

}  // namespace tovalin
