#include "game/village/development/LevelUpEffect.h"

namespace tovalin {

// TODO: only the outline stands.

void LevelUpEffect::EffectShow(Vec2 /*pos*/) {}

}  // namespace tovalin
