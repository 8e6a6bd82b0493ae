/*
 * Fits the view into the picture anew each frame and then, late in the frame, holds the camera
 * inside it. The picture is measured once, at the start, and that must come first, because Refresh
 * divides by its extent. Refresh sets the size before it works out the limits, which depend on
 * what the camera then sees.
 */
#include "game/village/camera/CameraLimit.h"

#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/draw/Sprite.h"

namespace tovalin {

void CameraLimit::OnStart() {
  CalculateSize();
  Refresh();
  Center();
}

void CameraLimit::Zoom(float value) {
  float& size = scene().camera().size;
  size = std::max(kMinZoom, std::min(size + value, maxZoom_));
}

void CameraLimit::CalculateSize() {
  const Vec2 size = area->object().scale * area->picture.size() / area->pixelsPerUnit;
  picture_ = Rect::Around(area->WorldPosition(), size);
}

void CameraLimit::Refresh() {
  const Vec2 pixelsPerUnit = scene().camera().PixelSize().AsVec2() / picture_.Extent();
  // A picture of 20 by 10 on a screen of 2000 by 500 pixels gives 100 and 50 pixels per unit,
  // hence 5 * 0.5 = 2.5: the view is 5 high and 20 wide.
  maxZoom_ = picture_.Height() / 2 * std::min(1.0f, pixelsPerUnit.y / pixelsPerUnit.x);
  scene().camera().size = maxZoom_;
  RefreshBounds();
}

void CameraLimit::RefreshBounds() {
  const Vec2 half = scene().camera().VisibleArea().Extent() / 2;
  limits_ = {picture_.min + half, picture_.max - half};
}

void CameraLimit::Center() {
  // Moves by the difference, so the camera itself ends on the centre even if it sits off its
  // object's origin.
  object().position += picture_.Center() - scene().camera().WorldPosition();
}

void CameraLimit::OnLateFrame() {
  Vec2& position = object().position;
  // Where the view spans the whole picture, rounding can put the lower limit above the upper. This
  // form then yields the upper one, while std::clamp would be undefined.
  position = {std::min(std::max(position.x, limits_.min.x), limits_.max.x),
              std::min(std::max(position.y, limits_.min.y), limits_.max.y)};
}

}  // namespace tovalin
