#include "game/progression/toys/BoxOpen.h"

namespace tovalin {

// TODO: only the outline stands.

void BoxOpen::ChangeText() {}

void BoxOpen::OpenBox(int /*boxType*/, int /*item*/) {}

int BoxOpen::RandomItem(int /*boxType*/) { return 0; }

}  // namespace tovalin
