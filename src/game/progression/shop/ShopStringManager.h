#pragma once

#include "engine/Component.h"

namespace tovalin {

// The shop's fixed texts.
class ShopStringManager : public Component {
 public:
  void ChangeText();

  Object* shopDetailPercent = nullptr;  // Hidden whenever the language is applied.
};

}  // namespace tovalin
