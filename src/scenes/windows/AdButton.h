#pragma once

#include <string>

#include "game/online/ads/ADButton.h"
#include "scenes/kit/Widget.h"

namespace tovalin {

struct AdButton {
  Widget<Button> button;  // Its `caption`, and a `subline` from `TwoLines`, are the caller's.
  ADButton* ad;
};

// Makes the one button of an ad slot and hands it to the ad manager, which answers its presses. It
// shows a spinner until the ad has loaded, and a countdown during the slot's cooldown.
AdButton AddAdButton(const Node& parent, AdSlot slot, std::string name = "watch");

}  // namespace tovalin
