/*
 * Switches both dots of one alert group and remembers its state, so the main dot goes out only
 * when no group is on.
 */
#include "game/progression/shop/ShopWin.h"

#include <algorithm>

#include "engine/Object.h"

namespace tovalin {

void ShopWin::SetAlert(int num, bool onOff) {
  if (num >= 0 && num < std::ssize(boolAlerts)) {
    const std::array<std::array<Object*, 2>*, 3> groups{&presentAlert, &boxAlert, &jweAlert};
    for (Object* dot : *groups[num]) {
      if (dot) dot->SetActive(onOff);
    }
    boolAlerts[num] = onOff;
  }
  // An out-of-range number still refreshes this dot.
  if (mainAlert) mainAlert->SetActive(std::ranges::any_of(boolAlerts, [](bool on) { return on; }));
}

}  // namespace tovalin
