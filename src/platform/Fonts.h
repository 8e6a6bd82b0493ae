#pragma once

#include <optional>

#include "base/Bitmap.h"

namespace tovalin {

// Every font tries the game's rounded face first. They differ in the face that supplies what that
// one lacks, since the same Han character is drawn differently from one country to the next.
enum class Font { Japanese, Korean, ChineseSimplified, ChineseTraditional };

// The picture of one character.
struct Glyph {
  Bitmap pixels;  // White throughout, with the coverage in alpha. Empty for a blank.
  int left = 0;   // Pixels from the pen to the picture's left edge.
  int top = 0;    // Pixels from the baseline up to the picture's top edge.
};

// The typefaces. The engine caches what it is given, so nothing here needs to be fast.
class Fonts {
 public:
  virtual ~Fonts() = default;

  // How far the pen moves past the character, in ems and unhinted, so that text takes the same
  // room at every screen size. None when no face has the character.
  virtual std::optional<float> Advance(char32_t character, Font font) = 0;

  // The character at `emPixels` to the em, grown by `outlinePixels` on every side with round joins.
  // The game draws the grown picture first and the plain one over it.
  virtual Glyph Rasterise(char32_t character, Font font, int emPixels, int outlinePixels) = 0;
};

}  // namespace tovalin
