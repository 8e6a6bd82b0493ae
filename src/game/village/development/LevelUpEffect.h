#pragma once

#include "engine/Component.h"

namespace tovalin {

class Animator;
class Particles;

// The sparkle on a facility that has been raised.
class LevelUpEffect : public Component {
 public:
  void EffectShow(Vec2 pos);

  Animator* anim = nullptr;  // "LevelUp".
  Particles* effect = nullptr;

 private:
  REFERENCES(anim, effect);
};

}  // namespace tovalin
