#pragma once

#include "engine/Component.h"

namespace tovalin {

// The energy that pays for new coats.
class AddCatEnergy : public Component {
 public:
  void EnergyBuyWinSetting();
  void EnergyAdd(int add);
};

}  // namespace tovalin
