/*
 * Caches what labels ask of the platform's fonts: how far a character moves the pen, and where its
 * picture lies in the atlas. Advances are kept in ems for any size, pictures by size and outline.
 * Pictures are good for one generation of the atlas.
 */
#include "engine/ui/Glyphs.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/Runtime.h"
#include "engine/draw/Pictures.h"
#include "platform/Platform.h"

namespace tovalin {
namespace {

// Characters are kept in a few sizes only, so that zooming and popping make no new ones.
constexpr std::array kEmSizes{16, 20, 25, 32, 40, 50, 64, 88, 128, 192};

// Small text is drawn from a somewhat larger picture, which keeps it crisp between pixels.
int EmSizeFor(float emPixels) {
  // The aim is 64, held between the size itself and half as much again: 30 gives 45 and so the
  // size 50, 50 gives 64, and 100 gives 128. Beyond 192 the largest picture is scaled up.
  const float wanted = std::clamp(64.0f, emPixels, emPixels * 1.5f);
  return *std::find_if(kEmSizes.begin(), kEmSizes.end() - 1,
                       [wanted](int size) { return static_cast<float>(size) >= wanted; });
}

std::uint64_t GlyphKey(char32_t character, Font font, int em = 0, int outline = 0) {
  const auto field = [](auto value, int shift) {
    return static_cast<std::uint64_t>(value) << shift;
  };
  // The fields must not overlap: 24 bits hold any Unicode character, then come 8 for the font, 16
  // for the size and the rest for the outline.
  return field(character, 0) | field(font, 24) | field(em, 32) | field(outline, 48);
}

Fonts& PlatformFonts() { return Runtime::Current().platform().fonts; }

}  // namespace

Glyphs& Glyphs::Shared() { return Runtime::Current().Shared<Glyphs>(); }

std::optional<float> Glyphs::Advance(char32_t character, Font face) {
  const auto [entry, isNew] = advances_.try_emplace(GlyphKey(character, face));
  // A missing character is remembered as well, so it is asked for once.
  if (isNew) entry->second = PlatformFonts().Advance(character, face);
  return entry->second;
}

const Glyphs::Placed& Glyphs::Find(char32_t character, Font face, float emPixels, float outline) {
  Atlas& atlas = Runtime::Current().pictures().atlas();
  // Old regions mean nothing in a new generation. References returned earlier end here too.
  if (std::exchange(atlasGeneration_, atlas.generation()) != atlas.generation()) placed_.clear();

  const int em = EmSizeFor(emPixels);
  const float scale = static_cast<float>(em);
  // A thin outline is at least one pixel, or it would round away.
  const int grown = outline > 0 ? std::max(static_cast<int>(std::lround(outline * scale)), 1) : 0;
  const auto [entry, isNew] = placed_.try_emplace(GlyphKey(character, face, em, grown));
  if (!isNew) return entry->second;

  const Glyph glyph = PlatformFonts().Rasterise(character, face, em, grown);
  // A blank keeps its empty entry and is not rasterised again.
  if (glyph.pixels.pixels.empty()) return entry->second;
  const Vec2 corner = Size{glyph.left, glyph.top - glyph.pixels.size.height}.AsVec2();
  return entry->second = {atlas.Add(glyph.pixels),
                          {corner / scale, (corner + glyph.pixels.size.AsVec2()) / scale}};
}

}  // namespace tovalin
