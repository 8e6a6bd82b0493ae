#pragma once

#include <string_view>

#include "engine/Component.h"

namespace tovalin {

// The show over the village after a grade-up or a star-up.
class UpgradeDevEffect : public Component {
 public:
  void UpgradeEffect(std::string_view name, std::string_view description, int skillNum,
                     bool twoStar);
};

}  // namespace tovalin
