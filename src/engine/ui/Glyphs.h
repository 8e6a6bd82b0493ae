#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>

#include "engine/draw/Atlas.h"
#include "engine/draw/Picture.h"
#include "platform/Fonts.h"

namespace tovalin {

// What all labels share: the characters seen so far, the font and the inline icons.
class Glyphs {
 public:
  struct Placed {
    Region region;  // None for a blank.
    Rect area;      // In ems from the pen.
  };

  static Glyphs& Shared();

  // In ems; none when no face has the character.
  std::optional<float> Advance(char32_t character, Font font);

  // The character for a text of `emPixels` on the screen, grown by an outline of so many ems.
  const Placed& Find(char32_t character, Font font, float emPixels, float outline);

  Font font = Font::Japanese;    // Of the labels that name none.
  std::map<int, Picture> icons;  // What <sprite=N> shows.

 private:
  std::unordered_map<std::uint64_t, std::optional<float>> advances_;
  std::unordered_map<std::uint64_t, Placed> placed_;
  int atlasGeneration_ = 0;
};

}  // namespace tovalin
