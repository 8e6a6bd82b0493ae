/*
 * Switches the parts of a facility's list row, and of the disc in it, between their states; the
 * callers decide which state applies.
 */
#include "game/village/development/DevBtn.h"

#include "base/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace tovalin {

void CircleProcess::SetBackColor(bool isOn) { back->interactable = isOn; }

void CircleProcess::SetProcess(int currentValue, int max) {
  // Both numbers become floats before the division, as whole numbers would drop the share: 3 of 4
  // fills 0.75.
  process->fill = max == 0 ? 0 : static_cast<float>(currentValue) / static_cast<float>(max);
}

void DevBtn::SetIsOpen(bool isOn) {
  icon->interactable = isOn;
  rightDes->SetActive(isOn);
  circle->SetBackColor(isOn);
}

void DevBtn::SetIsBuiltAlready(bool yes) {
  ctrlBtn->SetActive(yes);
  buildBtn->SetActive(!yes);
}

void DevBtn::SetNeedToBuild(std::string_view text) {
  buildMoney->SetText(Format("<sprite=2>  {0}", text));
}

void DevBtn::SetBtn(bool buildOrCtrl, bool clickable) {
  if (buildOrCtrl) {
    buildBtn->interactable = clickable;
  } else {
    // `clickable` plays no part in this case; the call just turns the alert on.
    alertToManage->SetActive(true);
  }
}

}  // namespace tovalin
