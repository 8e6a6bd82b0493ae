#pragma once

#include "game/village/facilities/CtrlParent.h"

namespace tovalin {

// The fish bowl, round which cats sit and stare. Even and odd seats each have their own way.
class FishBowlCtrl : public CtrlParent {
 public:
  FishBowlCtrl();

  Route route1;  // To the even seats, which are left by `outRoute`.
  Route route2;  // To the odd seats.
  Route outRoute2;

 private:
  RouteView RouteIn(int seat) const override;
  RouteView RouteOut(int seat) const override;
};

}  // namespace tovalin
