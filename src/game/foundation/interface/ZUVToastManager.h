#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "base/Color.h"
#include "engine/draw/Picture.h"
#include "engine/motion/Tween.h"
#include "game/foundation/base/SingletonComponent.h"
#include "platform/Fonts.h"

namespace tovalin {

class Image;
class Label;

struct ZUVToastAsset {
  std::vector<Color> textColors;  // At rest, and of a shown toast.
  std::vector<Color> bgColors;
  std::vector<Picture> toastIcons;  // By `ZUVToastManager::Icon`.
  Picture bgSprite;
  float animationTime = 0;   // Seconds of the fade.
  float animationSpeed = 0;  // Canvas pixels a second.
};

class ZUVToastViewer : public Component {
 public:
  Image* bg = nullptr;  // At rest it lies on the bottom edge of the canvas.
  Image* icon = nullptr;
  Label* toastText = nullptr;

 private:
  REFERENCES(bg, icon, toastText);
};

// The one toast: a line of text that rises from its target's height, in the middle of the screen,
// and fades. A new one replaces it at once. Without a manager nothing is shown.
class ZUVToastManager : public SingletonComponent<ZUVToastManager> {
 public:
  static constexpr float kRise = 150;

  // A warning, or news of something done.
  enum Icon { kNotice = 0, kDone = 1 };

  // The target may be on the canvas or in the world; for `ToastWithUI` it is on the canvas.
  static void Toast(std::string_view message, const Object& target, Icon icon = kNotice);
  static void ToastWithUI(std::string_view message, const Object& target);
  static void ToastWithGUI(std::string_view /*message*/, const Object& /*target*/) {}
  static void Dismiss();
  static void SetFont(Font font);

  ZUVToastAsset mToastAsset;
  ZUVToastViewer* infoViewer = nullptr;

 private:
  REFERENCES(infoViewer);

  void OnStart() override { Init(); }

  void Init();
  void ShowAt(std::string_view message, float height, Icon icon = kNotice);
  void Appear();
  void SetShown(bool shown);
  std::array<Drawable*, 3> Parts() const;

  Tween infoFadeOutCycle_;
  Tween infoFadeOut_;
  bool isInit_ = false;
};

}  // namespace tovalin
