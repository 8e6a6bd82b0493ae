#include "game/progression/toys/ToyWin.h"

namespace tovalin {

// TODO: only the outline stands.

void ToyWin::Setting() {}

void ToyWin::SetAlert() {}

}  // namespace tovalin
