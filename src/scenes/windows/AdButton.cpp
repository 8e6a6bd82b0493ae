/*
 * Builds the button of an ad slot with a hidden spinner inside it, and fills an ADButton with the
 * slot, the button, the icon that gives way and the spinner that replaces it.
 */
#include "scenes/windows/AdButton.h"

#include "engine/motion/Animator.h"

namespace tovalin {

constexpr float kSpinSeconds = 1.1f;

AdButton AddAdButton(const Node& parent, AdSlot slot, std::string name) {
  const auto button = parent.Button(std::move(name), Tone::Option).WithIcon("ui/ad");
  auto& ad = button.Add<ADButton>();
  ad.adNum = slot;
  ad.btn = button;
  ad.notWait = &button->icon->object();

  // The spinner takes the icon's place while the ad loads.
  const auto spinner = Node(button.box()).Icon("ui/refresh", 60).Named("loading").Hidden();
  spinner.object().SetSiblingIndex(0);
  ad.waitImg = spinner;
  ad.waitImgAnim = &spinner.Add<Animator>(TimeBase::Real);
  // One whole turn in 1.1 seconds, repeated; it ends as it began, so the loop shows no jump.
  ad.waitImgAnim->State("ProcessingCircle", kSpinSeconds)
      .Loop()
      .Rotate(spinner.object(), {{0, 0}, {kSpinSeconds, -360}});
  return {button, &ad};
}

}  // namespace tovalin
