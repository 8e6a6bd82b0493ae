#pragma once

#include "engine/Component.h"

namespace tovalin {

// The toy tab of the facility list.
class ToyWin : public Component {
 public:
  void Setting();
  void SetAlert();

  bool alert = false;  // Some toy can be levelled up.
};

}  // namespace tovalin
