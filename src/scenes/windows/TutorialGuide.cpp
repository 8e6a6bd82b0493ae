#include "engine/Scene.h"
#include "game/progression/tutorial/Tutorial.h"
#include "scenes/windows/Windows.h"

namespace tovalin {

// TODO: the tutorial's box, bubbles and fingers.
void BuildTutorialGuide(Scene& scene) { scene.Manager<Tutorial>(); }

}  // namespace tovalin
