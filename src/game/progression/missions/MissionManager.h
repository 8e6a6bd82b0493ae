#pragma once

#include "engine/Component.h"

namespace tovalin {

enum class MissionCode;

// Takes the game's reports of what the player did, and runs the mission window.
class MissionManager : public Component {
 public:
  void MissionClearCheck(MissionCode missionCode, int targetNum, int actCnt);
  void ChangeText();
};

}  // namespace tovalin
