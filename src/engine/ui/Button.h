#pragma once

#include "base/Event.h"
#include "engine/draw/Picture.h"
#include "engine/ui/Control.h"

namespace tovalin {

class Image;
class Label;

class Button : public Control {
 public:
  // Between a press and its release.
  bool held() const { return held_; }

  Event<> onClick;

  // Every press is followed by one release, even if the button is disabled, hidden or scrolled away
  // meanwhile. A release comes before its click.
  Event<> onPress;
  Event<> onRelease;

  // Its parts, as far as it has them.
  Image* image = nullptr;
  Image* icon = nullptr;
  Label* caption = nullptr;
  Label* subline = nullptr;

  // How it looks while it is not interactable.
  Picture disabledPicture;
  float disabledOpacity = 1;

 private:
  void OnPress(const Pointer&) override;
  void OnRelease(const Pointer&) override;
  void OnClick(const Pointer&) override;
  void OnDisable() override;
  void OnPose() override;

  void LetGo();

  bool held_ = false;
};

}  // namespace tovalin
