#include "game/online/ads/ZUVAdManager.h"

namespace tovalin {

// TODO: only the outline stands.

void ZUVAdManager::OnClickAdButton(AdSlot /*num*/) {}

bool ZUVAdManager::CheckADLoaded(AdSlot /*num*/) const { return false; }

void ZUVAdManager::MainThreadAction() {}

}  // namespace tovalin
