#include "game/online/ads/ADButton.h"

namespace tovalin {

// TODO: only the outline stands.

void ADButton::SetAdButtonAvailableSetting() {}

void ADButton::SetTextAdCnt(int /*cnt*/) {}

}  // namespace tovalin
