/*
 * Maps the world to the pixels of the screen or of a target picture, and keeps the camera on the
 * scene's list while it runs.
 */
#include "engine/Camera.h"

#include "engine/Scene.h"
#include "platform/Graphics.h"
#include "platform/Platform.h"

namespace tovalin {

Affine Camera::View() const {
  const Vec2 pixels = PixelSize().AsVec2();
  // A height of 800 pixels with a size of 20 makes 20 pixels per unit; the width does not matter.
  const float scale = pixels.y / (2 * size);
  return Affine::Place(pixels / 2 - WorldPosition() * scale, 0, {scale, scale});
}

Size Camera::PixelSize() const {
  if (!target) return platform().graphics.ScreenSize();
  return {static_cast<int>(target.size().x), static_cast<int>(target.size().y)};
}

void Camera::OnEnable() { scene().cameras_.push_back(this); }
void Camera::OnDisable() { std::erase(scene().cameras_, this); }

}  // namespace tovalin
