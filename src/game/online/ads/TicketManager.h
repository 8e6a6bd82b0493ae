#pragma once

#include "engine/Component.h"

namespace tovalin {

// The texts of the ad-skip ticket panel.
class TicketManager : public Component {
 public:
  void ChangeText();
};

}  // namespace tovalin
