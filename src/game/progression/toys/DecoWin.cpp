#include "game/progression/toys/DecoWin.h"

namespace tovalin {

// TODO: only the outline stands.

void DecoWin::Setting() {}

}  // namespace tovalin
