#include "game/coats/AddCatEnergy.h"

namespace tovalin {

// TODO: only the outline stands.

void AddCatEnergy::EnergyBuyWinSetting() {}

void AddCatEnergy::EnergyAdd(int /*add*/) {}

}  // namespace tovalin
