#include "game/online/prompts/ZUVRemoteConfigManager.h"

namespace tovalin {

// TODO: only the outline stands.

void ZUVRemoteConfigManager::Init() {}

}  // namespace tovalin
