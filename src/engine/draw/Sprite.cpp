/*
 * Draws a picture at its scale in the world, either whole or cut into wrapped parts when it is
 * slid.
 */
#include "engine/draw/Sprite.h"

#include "engine/draw/Painter.h"

namespace tovalin {

void Sprite::Draw(Painter& painter) {
  if (textureOffset == Vec2{}) return painter.Draw(picture, Affine::Scaling(1 / pixelsPerUnit));

  // Up to four copies of the slid picture show through the frame.
  constexpr Rect kFrame{{0, 0}, {1, 1}};
  const Rect area = *DrawnArea();
  // `floor` brings any offset into 0 to 1, so -0.25 becomes 0.75. With 0.25 across, the first tile
  // fills the frame from 0 to 0.75 with the picture from 0.25 on, and the second fills the rest
  // with its first quarter.
  const Vec2 slid = textureOffset - Vec2{std::floor(textureOffset.x), std::floor(textureOffset.y)};
  for (const Vec2 tile : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
    const Vec2 corner = tile - slid;
    const Rect seen = kFrame.Intersection({corner, corner + kFrame.max});
    painter.DrawPart(picture, {area.At(seen.min), area.At(seen.max)},
                     {seen.min - corner, seen.max - corner});
  }
}

std::optional<Rect> Sprite::DrawnArea() const {
  const Rect bounds = picture.bounds();
  return Rect{bounds.min / pixelsPerUnit, bounds.max / pixelsPerUnit};
}

}  // namespace tovalin
