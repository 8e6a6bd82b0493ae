#pragma once

#include "engine/Component.h"

namespace tovalin {

// Opens a box of toy and decoration parts.
class BoxOpen : public Component {
 public:
  void ChangeText();

  // Opens a paid (0) or a free (1) box that holds `item`.
  void OpenBox(int boxType, int item);
  static int RandomItem(int boxType);
};

}  // namespace tovalin
