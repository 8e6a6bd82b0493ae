#pragma once

#include <string_view>

#include "base/Rect.h"

namespace tovalin {

struct PictureData;

// How many pixels of a drawing make one unit of the world.
inline constexpr float kPixelsPerUnit = 50;

// The margins of a nine-slice picture, which keep their size when it is stretched.
struct Border {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

// Names something that can be drawn. Cheap to copy, valid for the whole run, and empty by default.
class Picture {
 public:
  Picture() = default;
  explicit Picture(PictureData* data) : data_(data) {}

  explicit operator bool() const { return data_ != nullptr; }
  bool operator==(const Picture&) const = default;

  // In the picture's pixels, around its pivot. All zero for an empty picture.
  Rect bounds() const;
  Vec2 size() const { return bounds().Extent(); }
  Border border() const;
  std::string_view name() const;

  PictureData* data() const { return data_; }

 private:
  PictureData* data_ = nullptr;
};

// The drawing assets/art/<name>.svg. Throws when there is none.
//
// Its root element gives `width` and `height` in pixels, and may give `data-pivot="x y"` (from the
// top left; the centre otherwise) and `data-border="left top right bottom"`.
Picture Art(std::string_view name);

}  // namespace tovalin
