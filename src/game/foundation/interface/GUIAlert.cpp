/*
 * Passes a request on to the facility window when the number is its own, and drops others.
 */
#include "game/foundation/interface/GUIAlert.h"

#include "game/village/development/DevWindow.h"

namespace tovalin {

void GUIAlert::ChangeAlert(int num, bool /*alert*/) {
  if (num == kDevWindow) dev->SetAlert();
}

}  // namespace tovalin
