#pragma once

#include "engine/Component.h"

namespace tovalin {

// The values that can be changed from afar.
class ZUVRemoteConfigManager : public Component {
 public:
  void Init();
};

}  // namespace tovalin
