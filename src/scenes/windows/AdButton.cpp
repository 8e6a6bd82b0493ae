#include "scenes/windows/AdButton.h"

namespace tovalin {

// TODO: the spinner, the countdown and the ad manager.
AdButton AddAdButton(Node parent, AdSlot slot, std::string name) {
  const auto button = parent.Button(std::move(name), Tone::Option).WithIcon("ui/ad");
  auto& ad = button.Add<ADButton>();
  ad.adNum = slot;
  ad.btn = button;
  return {button, &ad};
}

}  // namespace tovalin
