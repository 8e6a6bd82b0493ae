#pragma once

#include "engine/Component.h"

namespace tovalin {

// Offers the next facility to build.
class ServiceQuickManager : public Component {
 public:
  void Setting(int num);
};

}  // namespace tovalin
