#include "engine/Scene.h"
#include "game/progression/away/ReturnManager.h"
#include "scenes/windows/Windows.h"

namespace tovalin {

// TODO: the window of the reward for time away.
void BuildAwayWindow(Scene& scene) { scene.Manager<ReturnManager>(); }

}  // namespace tovalin
