/*
 * Measures characters and draws them one at a time with SDL_ttf, using bold faces that fontconfig
 * finds on the machine. Both public calls get their face from Faces, which tries the rounded
 * family first and then the one for the given Font. Faces are kept open and shared, so their size
 * is set anew on each request and holds only until the next one. A drawn glyph is white with its
 * shape in the alpha, trimmed to its ink and then grown if an outline is wanted.
 */
#include "desktop/sdl/SdlFonts.h"

#include <array>
#include <map>
#include <memory>
#include <string_view>

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include "desktop/sdl/Images.h"
#include "desktop/sdl/Sdl.h"

namespace tovalin {
namespace {

constexpr std::string_view kRoundedFamily = "Comfortaa";
// By `Font`.
constexpr std::array<std::string_view, 4> kFallbackFamilies = {
    "Noto Sans CJK JP", "Noto Sans CJK KR", "Noto Sans CJK SC", "Noto Sans CJK TC"};

// Advances come in whole pixels, so they are measured at a size where that loses nothing.
constexpr int kMeasuringSize = 1000;
// White rather than black, because Trimmed copies only the alpha and leaves this colour in place.
constexpr Pixel kClear{255, 255, 255, 0};

using Face = Owned<TTF_Font, TTF_CloseFont>;

Face OpenBoldFace(FcConfig* config, std::string_view family) {
  const std::string name = std::string(family) + ":style=Bold";
  const Owned<FcPattern, FcPatternDestroy> pattern(
      FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())));
  // One font file can hold several faces, so the index is needed along with the path.
  const Owned<FcObjectSet, FcObjectSetDestroy> fields(FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr));
  const Owned<FcFontSet, FcFontSetDestroy> found(FcFontList(config, pattern.get(), fields.get()));
  if (!found || found->nfont == 0) {
    throw std::runtime_error("the typeface " + std::string(family) + " is not installed");
  }
  FcChar8* file = nullptr;
  int index = 0;
  // `file` points into `found`, which has to live until the face is open.
  FcPatternGetString(found->fonts[0], FC_FILE, 0, &file);
  FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &index);
  Face face(TTF_OpenFontIndex(reinterpret_cast<const char*>(file), kMeasuringSize, index));
  if (!face) ThrowSdlError("open the typeface " + std::string(family));
  TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
  return face;
}

// Cuts the glyph down to its ink, with `margin` clear pixels all round.
Glyph Trimmed(const Glyph& glyph, int margin) {
  const Bitmap& from = glyph.pixels;
  // The bounds start inside out, so a glyph without ink ends with right < left and comes back
  // empty.
  int left = from.size.width, top = from.size.height, right = -1, bottom = -1;
  for (int y = 0; y < from.size.height; ++y) {
    for (int x = 0; x < from.size.width; ++x) {
      if (from.At(x, y).a == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = y;
    }
  }
  if (right < left) return {};
  Bitmap to({right - left + 1 + 2 * margin, bottom - top + 1 + 2 * margin}, kClear);
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x)
      to.At(x - left + margin, y - top + margin).a = from.At(x, y).a;
  }
  // Ink in columns 3 to 7 with a margin of 2 gives a width of 9, and a left of 0 becomes 1. The
  // top counts upwards: from 20, with ink starting in row 5, it becomes 17.
  return {std::move(to), glyph.left + left - margin, glyph.top - top + margin};
}

// Ink with a neighbour that is not fully solid. The neighbours are read unchecked, so the pixel
// must not lie on the bitmap's edge.
bool IsOnRim(const Bitmap& ink, int x, int y) {
  return ink.At(x, y).a > 0 && std::min({ink.At(x - 1, y).a, ink.At(x + 1, y).a, ink.At(x, y - 1).a,
                                         ink.At(x, y + 1).a}) < UINT8_MAX;
}

// Stamps a soft-edged disc on every pixel of the ink's rim. The ink must be `radius` from the
// edges.
Bitmap Grown(const Bitmap& ink, int radius) {
  // Stamps go into a copy, so that the test for the rim keeps seeing the original ink.
  Bitmap grown = ink;
  for (int y = radius; y < ink.size.height - radius; ++y) {
    for (int x = radius; x < ink.size.width - radius; ++x) {
      if (!IsOnRim(ink, x, y)) continue;
      // With radius 2, a half solid rim pixel reaches 2.5, so a pixel 2 away is half covered and
      // gets alpha 127. Taking the maximum below keeps overlapping discs from weakening each
      // other.
      const float reach = static_cast<float>(radius) + ink.At(x, y).ToColor().a;
      for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
          const float cover = Clamp01(reach - Size{dx, dy}.AsVec2().Length());
          std::uint8_t& alpha = grown.At(x + dx, y + dy).a;
          alpha = std::max(alpha, static_cast<std::uint8_t>(cover * UINT8_MAX));
        }
      }
    }
  }
  return grown;
}

}  // namespace

class SdlFonts::Faces {
 public:
  Faces() {
    if (TTF_Init() != 0) ThrowSdlError("start drawing text");
  }
  ~Faces() {
    // The faces must be closed while SDL_ttf is still running; left to the member's own
    // destruction, they would close after TTF_Quit.
    open_.clear();
    TTF_Quit();
  }

  // The first face that has the character, set to the size; null when none has.
  TTF_Font* For(char32_t character, Font font, int emPixels) {
    for (const std::string_view family :
         {kRoundedFamily, kFallbackFamilies[static_cast<int>(font)]}) {
      Face& face = open_[family];
      // If this throws, the empty entry stays in the map and the next request tries to open the
      // face again.
      if (!face) face = OpenBoldFace(Installed(), family);
      if (!TTF_GlyphIsProvided32(face.get(), character)) continue;
      TTF_SetFontSize(face.get(), emPixels);
      return face.get();
    }
    return nullptr;
  }

 private:
  FcConfig* Installed() {
    if (!config_) config_.reset(FcInitLoadConfigAndFonts());
    return config_.get();
  }

  Owned<FcConfig, FcConfigDestroy> config_;
  std::map<std::string_view, Face> open_;
};

SdlFonts::SdlFonts() : faces_(std::make_unique<Faces>()) {}

SdlFonts::~SdlFonts() = default;

std::optional<float> SdlFonts::Advance(char32_t character, Font font) {
  TTF_Font* face = faces_->For(character, font, kMeasuringSize);
  int advance = 0;
  if (!face ||
      TTF_GlyphMetrics32(face, character, nullptr, nullptr, nullptr, nullptr, &advance) != 0) {
    return std::nullopt;
  }
  return static_cast<float>(advance) / kMeasuringSize;
}

Glyph SdlFonts::Rasterise(char32_t character, Font font, int emPixels, int outlinePixels) {
  TTF_Font* face = faces_->For(character, font, emPixels);
  if (!face) return {};
  const Surface line(TTF_RenderGlyph32_Blended(face, character, {255, 255, 255, 255}));
  if (!line) return {};

  // The picture is a whole line high, and is widened for ink left of the pen or above the line.
  int inkLeft = 0;
  int inkTop = 0;
  TTF_GlyphMetrics32(face, character, &inkLeft, nullptr, nullptr, &inkTop, nullptr);
  // Ink starting at -3 puts the picture's left at -3, while ink starting at 2 leaves it at the
  // pen, 0. The margin is one more than the outline, so the grown glyph still has a clear border.
  Glyph glyph =
      Trimmed({BitmapOf(*line), std::min(0, inkLeft), std::max(TTF_FontAscent(face), inkTop)},
              outlinePixels + 1);
  if (outlinePixels > 0) glyph.pixels = Grown(glyph.pixels, outlinePixels);
  return glyph;
}

}  // namespace tovalin
