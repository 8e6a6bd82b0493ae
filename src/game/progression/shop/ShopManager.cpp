#include "game/progression/shop/ShopManager.h"

namespace tovalin {

// TODO: only the outline stands.

void ShopManager::Open() {}

void ShopManager::Close() {}

bool ShopManager::IsShowing() const { return false; }

}  // namespace tovalin
