#include "game/online/prompts/ZUVUpdateManager.h"

namespace tovalin {

// TODO: only the outline stands.

void ZUVUpdateManager::CheckUpdate() { isChecked = -1; }

}  // namespace tovalin
