#include "engine/Scene.h"
#include "game/coats/AddCatEnergy.h"
#include "game/coats/windows/CatClosetWin.h"
#include "game/coats/windows/CatListWinManager.h"
#include "game/coats/windows/CatWindow.h"
#include "scenes/windows/Windows.h"

namespace tovalin {

// TODO: the windows that invite, list and re-roll cats.
void BuildCatWindows(Scene& scene) {
  scene.Manager<CatWindow>();
  scene.Manager<CatListWinManager>();
  scene.Manager<CatClosetWin>();
  scene.Manager<AddCatEnergy>();
}

}  // namespace tovalin
