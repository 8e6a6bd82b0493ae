#include "game/progression/skills/SkillWinManager.h"

namespace tovalin {

// TODO: only the outline stands.

void SkillWinManager::Setting() {}

void SkillWinManager::ShowInfo(int /*slotNum*/) {}

void SkillWinManager::ChangeText() {}

}  // namespace tovalin
