/*
 * Admits any cat, waiting or not, and sets its exit point before Release runs its out-code.
 */
#include "game/village/facilities/CabinetCtrl.h"

#include "game/village/cats/CatCtrl.h"

namespace tovalin {
namespace {

constexpr float kStay = 20;

}  // namespace

CabinetCtrl::CabinetCtrl() : CtrlParent(kStay, Admits::AnyCat) {}

void CabinetCtrl::Leave(CatCtrl* cat) {
  cat->outPos = outPos;
  Release(cat);
}

}  // namespace tovalin
