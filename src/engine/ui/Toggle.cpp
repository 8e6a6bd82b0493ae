/*
 * Keeps its state only as the mark's active flag, and raises the event when that changes.
 */
#include "engine/ui/Toggle.h"

namespace tovalin {

Toggle::Toggle(Object& mark) : mark_(mark) { mark.SetActive(false); }

void Toggle::SetOn(bool on) {
  if (on == isOn()) return;
  mark_.SetActive(on);
  onValueChanged.Raise(on);
}

void Toggle::OnClick(const Pointer&) {
  if (interactable) SetOn(!isOn());
}

}  // namespace tovalin
