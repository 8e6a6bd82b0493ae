#include "game/coats/windows/CatClosetWin.h"

namespace tovalin {

// TODO: only the outline stands.

void CatClosetWin::ChangeText() {}

}  // namespace tovalin
