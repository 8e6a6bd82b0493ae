#pragma once

#include <vector>

#include "engine/Component.h"

namespace tovalin {

class Particles;

// The bursts that play over the interface where a reward is collected.
class ClickEffect : public Component {
 public:
  enum Number { kCoins = 0, kGems = 1, kMissionCleared = 3, kEnergyFromAd = 4, kEnergyBought = 5 };

  // `pos` is on the canvas: pass an object's `CanvasPosition`.
  void ClickEffectShow(int effectNum, Vec2 pos);
  // Ends an effect at once, for a window that closes while it plays.
  void ClickEffectClear(int effectNum);

  std::vector<Particles*> effect;

 private:
  REFERENCES(effect);
};

}  // namespace tovalin
