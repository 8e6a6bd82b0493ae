#include "game/progression/shop/ZUVRefundLimitManager.h"

namespace tovalin {

// TODO: only the outline stands.

void ZUVRefundLimitManager::ChangeText() {}

}  // namespace tovalin
