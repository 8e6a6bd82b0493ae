/*
 * Sets the stay to 30 and empties `catIn` of each admitted cat; the rest is `CtrlParent`'s.
 */
#include "game/village/facilities/SaunaCtrl.h"

#include "game/village/cats/CatCtrl.h"

namespace tovalin {
namespace {

constexpr float kStay = 30;

}  // namespace

SaunaCtrl::SaunaCtrl() : CtrlParent(kStay) {}

void SaunaCtrl::Admitted(CatCtrl* cat) { cat->catIn = {}; }

}  // namespace tovalin
