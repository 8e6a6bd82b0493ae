/*
 * Applies a change that GetEnergy or LoseEnergy has already checked against the gauge's ends, and
 * returns true for them to pass on.
 */
#include "game/village/development/EnergyManager.h"

#include "base/Format.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Label.h"

namespace tovalin {

bool EnergyManager::Change(int by, std::string_view trigger) {
  energy += by;
  energyText->SetText(Format("{0} / {1}", energy, kMax));
  energyGetLoseEffect->SetTrigger(trigger);
  return true;
}

}  // namespace tovalin
