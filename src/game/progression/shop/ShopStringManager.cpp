#include "game/progression/shop/ShopStringManager.h"

namespace tovalin {

// TODO: only the outline stands.

void ShopStringManager::ChangeText() {}

}  // namespace tovalin
