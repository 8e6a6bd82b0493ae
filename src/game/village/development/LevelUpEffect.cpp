/*
 * Moves the effect to a world position before restarting its animation and particles, so both play
 * there.
 */
#include "game/village/development/LevelUpEffect.h"

#include "engine/Object.h"
#include "engine/draw/Particles.h"
#include "engine/motion/Animator.h"

namespace tovalin {

void LevelUpEffect::EffectShow(Vec2 pos) {
  object().SetWorldPosition(pos);
  anim->Restart("LevelUp");
  effect->Restart();
}

}  // namespace tovalin
