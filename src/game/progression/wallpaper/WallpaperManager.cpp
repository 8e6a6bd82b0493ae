#include "game/progression/wallpaper/WallpaperManager.h"

namespace tovalin {

// TODO: only the outline stands.

void WallpaperManager::ChangeText() {}

}  // namespace tovalin
