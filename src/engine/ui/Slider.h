#pragma once

#include "base/Event.h"
#include "engine/ui/Control.h"

namespace tovalin {

class Image;

// A value between two ends, set by pressing or dragging along a bar.
class Slider : public Control {
 public:
  // `bar` fills up with the value. The knob, if any, is pinned in a box as wide as the bar.
  Slider(Image& bar, Box* knob);

  float value() const { return value_; }
  float minValue() const { return min_; }
  float maxValue() const { return max_; }

  // Both keep the value within the range, which is 0 to 1 at first.
  void SetValue(float value);
  void SetRange(float min, float max);

  bool KeepsDrag() const override { return true; }

  // For every change, by the pointer or by code.
  Event<float> onValueChanged;

 private:
  void OnPress(const Pointer& pointer) override { OnDrag(pointer); }
  void OnDrag(const Pointer& pointer) override;
  void OnPose() override;

  void Show();

  Image& bar_;
  Box* knob_;
  float min_ = 0;
  float max_ = 1;
  float value_ = 0;
};

}  // namespace tovalin
