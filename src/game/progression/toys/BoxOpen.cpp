#include "game/progression/toys/BoxOpen.h"

namespace tovalin {

// TODO: only the outline stands.

void BoxOpen::ChangeText() {}

}  // namespace tovalin
