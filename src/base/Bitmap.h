#pragma once

#include <vector>

#include "base/Color.h"

namespace tovalin {

// Pixels in memory, row by row from the top.
struct Bitmap {
  Size size;
  std::vector<Pixel> pixels;

  Bitmap() = default;
  explicit Bitmap(Size size, Pixel fill = {})
      : size(size), pixels(static_cast<std::size_t>(size.width) * size.height, fill) {}

  Pixel& At(int column, int row) { return pixels[row * size.width + column]; }
  Pixel At(int column, int row) const { return pixels[row * size.width + column]; }
};

}  // namespace tovalin
