#pragma once

#include <string>
#include <string_view>

#include "base/Event.h"
#include "engine/ui/Control.h"

namespace tovalin {

class Label;

// One line of typed text. A tap gives it the keyboard; Enter or a press elsewhere takes it away.
class TextField : public Control {
 public:
  // The placeholder shows while the field is empty and idle; the caret blinks while it is not.
  TextField(Label& shown, Label& placeholder, Object& caret);

  const std::string& text() const;
  void SetText(std::string_view text);
  bool hasFocus() const { return hasFocus_; }
  Label& placeholder() const { return placeholder_; }

  int characterLimit = 40;
  Event<> onSubmit;

 private:
  void OnClick(const Pointer&) override { hasFocus_ = interactable; }
  void OnDisable() override { hasFocus_ = false; }
  void OnFrame() override;
  void OnPose() override;

  void TakeKeys();

  Label& shown_;
  Label& placeholder_;
  Object& caret_;
  bool hasFocus_ = false;
};

}  // namespace tovalin
