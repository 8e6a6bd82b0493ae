#pragma once

#include "engine/Component.h"

namespace tovalin {

// Offers the cheapest level-up that can be paid.
class QuickManager : public Component {
 public:
  void Setting();
  void SettingByChanged();
  void ChangeText();
};

}  // namespace tovalin
