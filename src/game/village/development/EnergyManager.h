#pragma once

#include <string_view>

#include "engine/Component.h"

namespace tovalin {

class Animator;
class Label;

// A gauge of up to five points of energy, for scenes that want one.
class EnergyManager : public Component {
 public:
  static constexpr int kMax = 5;

  // Each refuses, changing nothing, what would go past an end of the gauge.
  bool GetEnergy(int cnt) { return energy + cnt <= kMax && Change(cnt, "GetEnergy"); }
  bool LoseEnergy(int cnt) { return energy - cnt >= 0 && Change(-cnt, "LoseEnergy"); }

  int energy = 0;
  Label* energyText = nullptr;
  Animator* energyGetLoseEffect = nullptr;

 private:
  REFERENCES(energyText, energyGetLoseEffect);

  bool Change(int by, std::string_view trigger);
};

}  // namespace tovalin
