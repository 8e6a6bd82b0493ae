#pragma once

#include <memory>

#include "platform/Fonts.h"

namespace tovalin {

// The installed typefaces: Comfortaa, and Noto Sans CJK for what it lacks. Each is opened on first
// use, which throws if it is not installed.
class SdlFonts : public Fonts {
 public:
  SdlFonts();
  ~SdlFonts() override;

  std::optional<float> Advance(char32_t character, Font font) override;
  Glyph Rasterise(char32_t character, Font font, int emPixels, int outlinePixels) override;

 private:
  class Faces;
  std::unique_ptr<Faces> faces_;
};

}  // namespace tovalin
