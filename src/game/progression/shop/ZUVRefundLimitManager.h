#pragma once

#include "engine/Component.h"

namespace tovalin {

// The shop's notice about refunds.
class ZUVRefundLimitManager : public Component {
 public:
  void ChangeText();
};

}  // namespace tovalin
