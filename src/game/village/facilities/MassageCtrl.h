#pragma once

#include "game/village/facilities/CtrlParent.h"

namespace tovalin {

// A seat for trying out a walk and a pose by hand, from three buttons. It is not a facility of the
// village, admits nobody, and borrows the sauna's codes.
class MassageCtrl : public CtrlParent {
 public:
  // Sends `cat` in, to a seat if one is free.
  void Test();
  // Gets it up, and a moment later does `Test2`, which sends it out.
  void Test1();
  void Test2();

  CatCtrl* cat = nullptr;

 private:
  REFERENCES(cat);
};

}  // namespace tovalin
