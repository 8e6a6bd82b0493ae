#pragma once

#include "engine/Component.h"

namespace tovalin {

// The window in which one built facility is developed.
class CtrlWindow : public Component {
 public:
  void Open(int devNum, bool sound);
  void Close(bool sound);
  void SkillSlotSetting();
  void ButtonClickableUpdate();
  void SetWorldUISkillUpAvailable(int devNum);
  void ChangeText();
};

}  // namespace tovalin
