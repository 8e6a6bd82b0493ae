#include "engine/Scene.h"
#include "game/progression/collection/CollectManager.h"
#include "scenes/windows/Windows.h"

namespace tovalin {

// TODO: the window of the collection quests.
void BuildCollectionWindow(Scene& scene) { scene.Manager<CollectManager>(); }

}  // namespace tovalin
