#include "engine/Scene.h"
#include "game/village/development/CtrlWindow.h"
#include "game/village/development/DevWindow.h"
#include "game/village/development/LevelUpEffect.h"
#include "game/village/development/QuickManager.h"
#include "game/village/development/ServiceQuickManager.h"
#include "game/village/development/UpgradeDevEffect.h"
#include "scenes/windows/Windows.h"

namespace tovalin {

// TODO: the facility list, the build window and the facility window.
void BuildDevelopment(Scene& scene) {
  scene.Manager<CtrlWindow>();
  scene.Manager<DevWindow>();
  scene.Manager<QuickManager>();
  scene.Manager<ServiceQuickManager>();
  scene.Manager<UpgradeDevEffect>();
  scene.Manager<LevelUpEffect>();
}

}  // namespace tovalin
