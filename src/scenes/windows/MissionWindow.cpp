#include "engine/Scene.h"
#include "game/progression/missions/MissionManager.h"
#include "scenes/windows/Windows.h"

namespace tovalin {

// TODO: the mission window.
void BuildMissionWindow(Scene& scene) { scene.Manager<MissionManager>(); }

}  // namespace tovalin
