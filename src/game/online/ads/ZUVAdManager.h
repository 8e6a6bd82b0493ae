#pragma once

#include "engine/Component.h"
#include "game/online/ads/AdSlot.h"

namespace tovalin {

// Shows rewarded ads and pays for them.
class ZUVAdManager : public Component {
 public:
  void OnClickAdButton(AdSlot num);
  bool CheckADLoaded(AdSlot num) const;
  void MainThreadAction();

  int adCnt = 0;  // The ads that have paid in this run.
};

}  // namespace tovalin
