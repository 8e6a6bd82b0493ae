/*
 * Keeps a number inside a range and mirrors it in the fill of a bar and the place of a knob.
 * Dragging and code both go through SetValue, which clamps, redraws and then raises the event if
 * the clamped value differs from the old one.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <utility>

#include "engine/ui/Image.h"

namespace tovalin {

Slider::Slider(Image& bar, Box* knob) : bar_(bar), knob_(knob) { Show(); }

void Slider::SetValue(float value) {
  const float before = std::exchange(value_, std::clamp(value, min_, max_));
  Show();
  if (value_ != before) onValueChanged.Raise(value_);
}

void Slider::SetRange(float min, float max) {
  min_ = min;
  max_ = std::max(min, max);
  // Setting the old value again clamps it to the new ends: 0.8 in a range cut to 0 to 0.5 becomes
  // 0.5 and raises the event.
  SetValue(value_);
}

void Slider::OnDrag(const Pointer& pointer) {
  if (!interactable) return;
  // In the bar's own space x is 0 at the middle, hence the 0.5 below: on a bar 200 wide, x = 50
  // gives 0.75 of the range.
  const Vec2 onBar = bar_.object().ScreenTransform().Inverse() * pointer.position;
  SetValue(Lerp(min_, max_, 0.5f + onBar.x / bar_.size().x));
}

void Slider::OnPose() {
  constexpr float kDisabledOpacity = 0.45f;
  object().opacity = interactable || !knob_ ? 1 : kDisabledOpacity;
}

void Slider::Show() {
  bar_.fill = max_ > min_ ? (value_ - min_) / (max_ - min_) : 0;
  if (knob_) knob_->anchor.x = bar_.fill;
}

}  // namespace tovalin
