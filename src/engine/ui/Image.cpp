/*
 * Draws a picture or a plain colour into the box, cut down to the share to be shown.
 */
#include "engine/ui/Image.h"

#include "engine/draw/Painter.h"

namespace tovalin {

void Image::Draw(Painter& painter) {
  const Picture shown = substitute ? substitute : picture;
  if (!shown && mode != Mode::Solid) return;

  Rect area = Area();
  if (mode == Mode::Fit) {
    const Vec2 scale = size() / shown.size();
    area = Rect::Around({}, shown.size() * std::min(scale.x, scale.y));
  }
  // At a fill of 0.25, an area 200 wide becomes 50. Fit cuts the picture there, while Stretch
  // presses the whole picture into what is left.
  const Rect share{{}, {Clamp01(fill), 1}};
  area.max = area.At(share.max);

  switch (mode) {
    case Mode::Fit:
      return painter.DrawPart(shown, area, share);
    case Mode::Stretch:
      return painter.Stretch(shown, area);
    case Mode::Solid:
      return painter.Fill(area);
  }
}

float Image::ContentLength(Axis axis) {
  if (mode != Mode::Fit || !picture) return 0;
  const Vec2 own = picture.size();
  // The height follows the settled width: a picture of 200 by 100 in a width of 100 asks for 50.
  return axis == Axis::X ? own.x : own.y * size().x / own.x;
}

}  // namespace tovalin
