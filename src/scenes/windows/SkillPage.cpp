#include "engine/Scene.h"
#include "game/progression/skills/SkillWinManager.h"
#include "scenes/windows/Windows.h"

namespace tovalin {

// TODO: the skill tab of the cat window.
void BuildSkillPage(Scene& scene) { scene.Manager<SkillWinManager>(); }

}  // namespace tovalin
