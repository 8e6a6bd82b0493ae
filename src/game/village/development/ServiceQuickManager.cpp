#include "game/village/development/ServiceQuickManager.h"

namespace tovalin {

// TODO: only the outline stands.

void ServiceQuickManager::Setting(int /*num*/) {}

}  // namespace tovalin
