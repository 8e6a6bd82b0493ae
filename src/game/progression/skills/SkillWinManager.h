#pragma once

#include "engine/Component.h"

namespace tovalin {

// The skill tab of the cat window.
class SkillWinManager : public Component {
 public:
  void Setting();
  void ShowInfo(int slotNum);
  void ChangeText();
};

}  // namespace tovalin
