#pragma once

#include "engine/Component.h"

namespace tovalin {

// Opens a box of toy and decoration parts.
class BoxOpen : public Component {
 public:
  void ChangeText();
};

}  // namespace tovalin
