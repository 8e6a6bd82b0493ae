#pragma once

#include "engine/Component.h"

namespace tovalin {

// The mail box of rewards.
class ZUVMailManager : public Component {
 public:
  bool ShouldShowReviewWindow() const;
  void ChangeText();
};

}  // namespace tovalin
