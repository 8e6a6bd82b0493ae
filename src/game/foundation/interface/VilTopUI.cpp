/*
 * Ties a button to loading the scene "Scene/Tycoon".
 */
#include "game/foundation/interface/VilTopUI.h"

#include "engine/Runtime.h"
#include "engine/Scenes.h"
#include "engine/ui/Button.h"

namespace tovalin {

void VilTopUI::OnCreate() {
  tycoonBtn->onClick.Add([this] { GoInside(); });
}

void VilTopUI::GoInside() { runtime().scenes().Load("Scene/Tycoon"); }

}  // namespace tovalin
