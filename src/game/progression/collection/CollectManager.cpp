#include "game/progression/collection/CollectManager.h"

namespace tovalin {

// TODO: only the outline stands.

void CollectManager::CheckReward(CollectRow /*questId*/) {}

void CollectManager::Setting() {}

void CollectManager::ChangeText() {}

}  // namespace tovalin
