#pragma once

#include "engine/Component.h"

namespace tovalin {

// The sparkle on a facility that has been raised.
class LevelUpEffect : public Component {
 public:
  void EffectShow(Vec2 pos);
};

}  // namespace tovalin
