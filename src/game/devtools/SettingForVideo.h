#pragma once

#include "engine/Component.h"

namespace tovalin {

class Animator;

// Keys for recording videos of the running game: V hides or shows the interface, L slowly zooms
// the camera out beyond the player's limit, and B swaps the village's ground for a plain one.
class SettingForVideo : public Component {
 public:
  static constexpr float kWidestZoom = 40;
  static constexpr float kZoomStep = 0.1f;
  static constexpr double kZoomSeconds = 0.04;

  Object* letterIcon = nullptr;
  Object* letterEffectIcon = nullptr;
  Object* tutoUI = nullptr;
  Object* levelUpBtns = nullptr;
  Object* background = nullptr;  // Hidden at first.
  Object* originBG = nullptr;
  Animator* ui = nullptr;  // "Show" and "Hide".

 private:
  REFERENCES(letterIcon, letterEffectIcon, tutoUI, levelUpBtns, background, originBG, ui);

  void OnFrame() override;
  void ShowInterface(bool shown);
  Routine ZoomOut();
};

}  // namespace tovalin
