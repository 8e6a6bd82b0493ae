#pragma once

#include "engine/Component.h"

namespace tovalin {

// Signs the player in to their account.
class Login : public Component {
 public:
  void TryToAuth();
  bool IsInitialized() const;
};

}  // namespace tovalin
