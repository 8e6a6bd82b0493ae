#pragma once

#include <array>
#include <string>

#include "engine/draw/Atlas.h"
#include "engine/draw/Picture.h"

namespace tovalin {

// What lies behind a `Picture`.
struct PictureData {
  // A drawing is rasterised at powers of two, from an eighth of its size up.
  static constexpr int kLevels = 7;
  static constexpr float ScaleOf(int level) { return static_cast<float>(1 << level) / 8; }

  std::string name;
  Rect bounds;
  Border border;

  std::string svg;
  std::array<Region, kLevels> levels;
  int generation = 0;  // Of the atlas, when the levels were added.

  // A picture that is not a drawing has a texture of its own, made when it is first needed.
  Graphics::TextureUse use = Graphics::TextureUse::Pixels;
  TextureId texture = TextureId::None;
  Bitmap pendingPixels;
};

}  // namespace tovalin
