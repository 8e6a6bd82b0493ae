/*
 * Parity picks the way: seat 2 uses `route1` and `outRoute`, seat 3 uses `route2` and `outRoute2`.
 */
#include "game/village/facilities/FishBowlCtrl.h"

namespace tovalin {
namespace {

constexpr float kStay = 30;

}  // namespace

FishBowlCtrl::FishBowlCtrl() : CtrlParent(kStay) {}

RouteView FishBowlCtrl::RouteIn(int seat) const { return seat % 2 == 0 ? route1 : route2; }

RouteView FishBowlCtrl::RouteOut(int seat) const { return seat % 2 == 0 ? outRoute : outRoute2; }

}  // namespace tovalin
