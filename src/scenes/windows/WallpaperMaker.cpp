#include "engine/Scene.h"
#include "game/progression/wallpaper/WallpaperManager.h"
#include "scenes/windows/Windows.h"

namespace tovalin {

// TODO: the sticker menu and the wallpaper maker.
void BuildWallpaperMaker(Scene& scene) { scene.Manager<WallpaperManager>(); }

}  // namespace tovalin
