#pragma once

#include "engine/draw/Drawable.h"
#include "engine/draw/Picture.h"

namespace tovalin {

// A picture in the world, with its pivot on the object.
class Sprite : public Drawable {
 public:
  explicit Sprite(Picture picture = {}, int order = 0) : picture(picture) { this->order = order; }

  void Draw(Painter& painter) override;
  std::optional<Rect> DrawnArea() const override;

  Picture picture;
  float pixelsPerUnit = kPixelsPerUnit;

  // Slides the picture through its own frame, wrapping round, in shares of its size.
  Vec2 textureOffset;
};

}  // namespace tovalin
