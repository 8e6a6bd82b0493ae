/*
 * Plays or clears particle effects by their place in the list; a number outside it is ignored, so
 * callers need not check.
 */
#include "game/foundation/interface/ClickEffect.h"

#include "engine/Object.h"
#include "engine/draw/Particles.h"

namespace tovalin {

void ClickEffect::ClickEffectShow(int effectNum, Vec2 pos) {
  if (effectNum < 0 || effectNum >= std::ssize(effect)) return;
  effect[effectNum]->object().SetWorldPosition(pos);
  effect[effectNum]->Restart();
}

void ClickEffect::ClickEffectClear(int effectNum) {
  if (effectNum >= 0 && effectNum < std::ssize(effect)) effect[effectNum]->Clear();
}

}  // namespace tovalin
