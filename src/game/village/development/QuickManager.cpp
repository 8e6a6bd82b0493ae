#include "game/village/development/QuickManager.h"

namespace tovalin {

// TODO: only the outline stands.

void QuickManager::Setting() {}

void QuickManager::SettingByChanged() {}

void QuickManager::ChangeText() {}

}  // namespace tovalin
