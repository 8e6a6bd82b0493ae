#pragma once

#include "base/Event.h"
#include "engine/ui/Control.h"

namespace tovalin {

// A check box.
class Toggle : public Control {
 public:
  // `mark` is shown while it is on.
  explicit Toggle(Object& mark);

  bool isOn() const { return mark_.activeSelf(); }
  void SetOn(bool on);

  // For every change, by a tap or by `SetOn`.
  Event<bool> onValueChanged;

 private:
  void OnClick(const Pointer&) override;

  Object& mark_;
};

}  // namespace tovalin
