#pragma once

#include <vector>

#include "engine/Component.h"
#include "game/online/ads/AdSlot.h"

namespace tovalin {

class Button;
class Label;

// The button of one ad slot.
class ADButton : public Component {
 public:
  void SetAdButtonAvailableSetting();
  void SetTextAdCnt(int cnt);

  AdSlot adNum = AdSlot::Gems;
  Button* btn = nullptr;
  std::vector<Label*> textADCnt;  // How many ads are left today.
  bool isOn = true;               // Whether its ad may be asked for.
};

}  // namespace tovalin
