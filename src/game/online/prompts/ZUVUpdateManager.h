#pragma once

#include "engine/Component.h"

namespace tovalin {

// Asks the store whether the game must be updated before it starts.
class ZUVUpdateManager : public Component {
 public:
  void CheckUpdate();

  int isChecked = 0;  // 0 while asking, 1 when an update is forced, -1 when the game may go on.
};

}  // namespace tovalin
