/*
 * Shows one message at a time through a shared instance, which the static calls look up and
 * without which they do nothing. `ShowAt` sets the content and restarts the rise; its rewind
 * handler calls `Appear`, which makes the parts visible and restarts the fade beside it. When the
 * rise completes, the parts are hidden again.
 */
#include "game/foundation/interface/ZUVToastManager.h"

#include <utility>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace tovalin {

void ZUVToastManager::Toast(std::string_view message, const Object& target, Icon icon) {
  if (ZUVToastManager* toast = Instance()) toast->ShowAt(message, target.CanvasPosition().y, icon);
}

void ZUVToastManager::ToastWithUI(std::string_view message, const Object& target) {
  if (ZUVToastManager* toast = Instance()) toast->ShowAt(message, target.WorldPosition().y);
}

void ZUVToastManager::Dismiss() {
  if (ZUVToastManager* toast = Instance()) toast->SetShown(false);
}

void ZUVToastManager::SetFont(Font font) {
  if (ZUVToastManager* toast = Instance()) toast->infoViewer->toastText->font = font;
}

void ZUVToastManager::Init() {
  // `ShowAt` may get here before `OnStart` does. The guard lets whichever comes first build the
  // tweens, and the other finds them ready.
  if (std::exchange(isInit_, true)) return;
  infoViewer->icon->picture = mToastAsset.toastIcons[0];
  infoViewer->bg->picture = mToastAsset.bgSprite;
  infoViewer->toastText->color = mToastAsset.textColors[0];

  // Real time, so that a toast also leaves while the game stands still for a picture.
  infoFadeOutCycle_ = Tween::Sequence(*this).InRealTime();
  // Joined, the three fades run side by side and not one after another.
  for (Drawable* part : Parts()) {
    infoFadeOutCycle_.Join(Tween::Fade(*part, 0, mToastAsset.animationTime).With(Ease::InOutQuint));
  }
  const auto raise = [this](float height) { infoViewer->bg->object().position.y = height; };
  infoFadeOut_ = Tween::Value(*this, 0, kRise, mToastAsset.animationSpeed, raise);
  infoFadeOut_.SpeedBased()
      .InRealTime()
      .OnRewind([this] { Appear(); })
      .OnComplete([this] { SetShown(false); })
      .Complete();
}

void ZUVToastManager::ShowAt(std::string_view message, float height, Icon icon) {
  Init();
  const auto& icons = mToastAsset.toastIcons;
  // An icon beyond the list falls back on the notice picture, so the list needs at least that one.
  infoViewer->icon->picture = icons[icon < std::ssize(icons) ? icon : kNotice];
  infoViewer->toastText->SetText(message);
  // The rise is timed by speed: 150 pixels at an `animationSpeed` of 75 take two seconds. The fade
  // has its own length, `animationTime`.
  infoFadeOut_.Retarget(height, height + kRise, mToastAsset.animationSpeed).Restart();
}

void ZUVToastManager::Appear() {
  SetShown(true);
  // The last fade took all three parts towards 0, so their colours are set again before it
  // restarts. Otherwise the next toast would start out faded.
  infoViewer->bg->color = mToastAsset.bgColors[0];
  infoViewer->toastText->color = mToastAsset.textColors[1];
  infoViewer->icon->color = {};
  infoFadeOutCycle_.Restart();
}

void ZUVToastManager::SetShown(bool shown) {
  for (Drawable* part : Parts()) part->SetEnabled(shown);
}

std::array<Drawable*, 3> ZUVToastManager::Parts() const {
  return {infoViewer->bg, infoViewer->toastText, infoViewer->icon};
}

}  // namespace tovalin
