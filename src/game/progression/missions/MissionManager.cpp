#include "game/progression/missions/MissionManager.h"

namespace tovalin {

// TODO: only the outline stands.

void MissionManager::MissionClearCheck(MissionCode /*missionCode*/, int /*targetNum*/,
                                       int /*actCnt*/) {}

void MissionManager::ChangeText() {}

}  // namespace tovalin
