/*
 * Turns pointer calls into events and sets the look of a button that is not interactable.
 */
#include "engine/ui/Button.h"

#include <utility>

#include "engine/ui/Image.h"

namespace tovalin {

void Button::OnPress(const Pointer&) {
  if (!interactable) return;
  held_ = true;
  Dip(true);
  onPress.Raise();
}

void Button::OnRelease(const Pointer&) { LetGo(); }

void Button::OnDisable() { LetGo(); }

void Button::LetGo() {
  // The flag is cleared before the event is raised, so a release followed by a disabling lets go
  // once.
  if (!std::exchange(held_, false)) return;
  Dip(false);
  onRelease.Raise();
}

void Button::OnClick(const Pointer&) {
  if (interactable) onClick.Raise();
}

void Button::OnPose() {
  if (image) image->substitute = interactable ? Picture{} : disabledPicture;
  if (disabledOpacity < 1) object().opacity = interactable ? 1 : disabledOpacity;
}

}  // namespace tovalin
