#pragma once

#include "engine/Component.h"

namespace tovalin {

// The closet, which is not open yet.
class CatClosetWin : public Component {
 public:
  void ChangeText();
};

}  // namespace tovalin
