/*
 * Paints the card into a bitmap and shows it as one texture over the whole screen. The shapes are
 * written as SVG and rasterised, then the words are blended in glyph by glyph from the game's
 * fonts. Draw keeps the texture between frames and repaints only when the seconds, the words or
 * the screen's size change. Painting counts y downwards from the top, whereas input points count
 * it from the bottom.
 */
#include "desktop/standins/AdCardPicture.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "base/Format.h"
#include "base/Utf8.h"
#include "desktop/standins/AdCard.h"
#include "platform/Fonts.h"

namespace tovalin {
namespace {

constexpr float kRingShare = 0.3f;  // Of the screen's width, for the radius.
constexpr float kCloseShare = 0.07f;
constexpr float kDigitShare = 0.28f;
constexpr float kLineSpacing = 1.3f;  // Of the em, from one baseline to the next.

Vec2 RingCentre(Size size) { return {size.width * 0.5f, size.height * 0.44f}; }
Vec2 CloseCentre(Size size) {
  // On a screen 1000 wide the centre lies 110 from the top and right edges, which leaves 40 beside
  // a disc of radius 70.
  const float margin = size.width * (kCloseShare + 0.04f);
  return {size.width - margin, margin};
}

std::u32string ToCharacters(std::string_view text) {
  // TakeCharacter shortens the view it is given, which ends the loop; `text` is this function's
  // own copy.
  std::u32string characters;
  while (!text.empty()) characters += TakeCharacter(text);
  return characters;
}

// Gives six fixed decimals and never an exponent: 270 becomes "270.000000".
std::string Number(float value) { return std::to_string(value); }

// The ring from the top, clockwise, for `share` of its round.
std::string Arc(Vec2 centre, float radius, float share) {
  // Sine goes to x and minus cosine to y, since y grows downwards. A share of 0.25 ends level with
  // the centre on the right. Above 0.5 the large-arc flag is needed, or SVG would take the short
  // way round.
  const float angle = share * 2 * std::numbers::pi_v<float>;
  const Vec2 end{centre.x + radius * std::sin(angle), centre.y - radius * std::cos(angle)};
  return Format("M {0} {1} A {2} {2} 0 {3} 1 {4} {5}", Number(centre.x), Number(centre.y - radius),
                Number(radius), share > 0.5f ? 1 : 0, Number(end.x), Number(end.y));
}

}  // namespace

AdCardPicture::~AdCardPicture() {
  // The texture belongs to this object, so the graphics must outlive it.
  if (texture_ != TextureId::None) graphics_.DestroyTexture(texture_);
}

bool AdCardPicture::IsOnClose(Vec2 point) const {
  const Size size = graphics_.ScreenSize();
  const Vec2 centre = CloseCentre(size);
  const float reach = size.width * kCloseShare * 1.4f;
  // The y is flipped to count from the top. The reach is 1.4 times the disc's radius, so on a
  // screen 1000 wide a press counts up to 98 pixels from the centre.
  return std::hypot(point.x - centre.x, size.height - point.y - centre.y) <= reach;
}

Bitmap AdCardPicture::Paint(int secondsLeft, const RewardedAds::Words& words) const {
  // Draw sets this size before it paints, so the bitmap and the texture agree.
  const Size size = size_;
  const Vec2 ring = RingCentre(size);
  const float radius = size.width * kRingShare;
  const float stroke = size.width * 0.045f;
  const Vec2 close = CloseCentre(size);
  const float cross = size.width * kCloseShare * 0.45f;
  const float play = size.width * 0.09f;
  const float playTop = ring.y + radius + size.width * 0.14f;

  std::string svg = Format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">)"
      R"(<rect width="{0}" height="{1}" fill="#2b2230"/>)",
      size.width, size.height);
  svg += Format(
      R"(<circle cx="{0}" cy="{1}" r="{2}" fill="none" stroke="#4a3d52" stroke-width="{3}"/>)",
      Number(ring.x), Number(ring.y), Number(radius), Number(stroke));
  // With 3 of the 5 seconds left the share is 0.6.
  const float share = static_cast<float>(secondsLeft) / static_cast<float>(AdCard::kSeconds);
  // A full ring has to be a circle, because an SVG arc that ends where it starts is not drawn. At
  // zero neither is added, and only the dark ring remains.
  if (share >= 1) {
    svg += Format(
        R"(<circle cx="{0}" cy="{1}" r="{2}" fill="none" stroke="#ffc94d" stroke-width="{3}"/>)",
        Number(ring.x), Number(ring.y), Number(radius), Number(stroke));
  } else if (share > 0) {
    svg += Format(
        R"(<path d="{0}" fill="none" stroke="#ffc94d" stroke-width="{1}" stroke-linecap="round"/>)",
        Arc(ring, radius, share), Number(stroke));
  }
  // A triangle pointing right, with its upright side on the left.
  svg += Format(R"(<polygon points="{0},{1} {0},{2} {3},{4}" fill="#7cbcf0"/>)",
                Number(ring.x - play * 0.6f), Number(playTop), Number(playTop + 2 * play),
                Number(ring.x + play), Number(playTop + play));
  svg += Format(R"(<circle cx="{0}" cy="{1}" r="{2}" fill="#ffffff" fill-opacity="0.18"/>)",
                Number(close.x), Number(close.y), Number(size.width * kCloseShare));
  svg += Format(
      R"(<path d="M {0} {1} L {2} {3} M {0} {3} L {2} {1}" stroke="#ffffff" stroke-width="{4}" stroke-linecap="round"/>)",
      Number(close.x - cross), Number(close.y - cross), Number(close.x + cross),
      Number(close.y + cross), Number(size.width * 0.012f));
  svg += "</svg>";

  Bitmap picture = graphics_.RasteriseSvg(svg, size);
  const Color white{1, 1, 1, 1};
  const float width = size.width * 0.84f;
  Put(picture, {.text = std::to_string(secondsLeft),
                .em = static_cast<int>(size.width * kDigitShare),
                .centre = ring,
                .width = static_cast<float>(size.width),
                .color = white});
  // The title keeps to one line, smaller when it must.
  const int titleEm = static_cast<int>(size.width * 0.085f);
  const float titleWidth = size.width * 0.7f;
  // Measured at full size first. An em of 80 that needs 1000 pixels where 700 are allowed becomes
  // 56. Put then gets the whole screen's width, so it does not break the shrunken title.
  const float titleNeeds = WidthOf(ToCharacters(words.title), words.font, titleEm);
  Put(picture, {.text = words.title,
                .font = words.font,
                .em = titleNeeds > titleWidth ? static_cast<int>(titleEm * titleWidth / titleNeeds)
                                              : titleEm,
                .centre = {ring.x, ring.y - radius - size.width * 0.2f},
                .width = static_cast<float>(size.width),
                .color = white});
  Put(picture, {.text = words.untilReward,
                .font = words.font,
                .em = static_cast<int>(size.width * 0.05f),
                .centre = {ring.x, playTop + 2 * play + size.width * 0.1f},
                .width = width,
                .color = white});
  Put(picture, {.text = words.closeEarly,
                .font = words.font,
                .em = static_cast<int>(size.width * 0.04f),
                .centre = {ring.x, size.height - size.width * 0.08f},
                .width = width,
                .color = Color::Hex(0xb9aec2)});
  return picture;
}

// Advances are shares of the em. A character without one counts as 0.6, so at an em of 20 it takes
// 12 pixels; Put moves its pen by the same rule, or lines would be off centre.
float AdCardPicture::WidthOf(std::u32string_view line, Font font, int em) const {
  float width = 0;
  for (const char32_t character : line)
    width += fonts_.Advance(character, font).value_or(0.6f) * em;
  return width;
}

void AdCardPicture::Put(Bitmap& picture, const Lettering& lettering) const {
  const int em = lettering.em;
  if (lettering.text.empty() || em <= 0) return;
  // Broken at the last space that fits, or, in a language that writes none, at any character.
  std::vector<std::u32string> lines(1);
  for (std::string_view rest = lettering.text; !rest.empty();) {
    std::u32string& line = lines.back();
    line += TakeCharacter(rest);
    // A lone character stays even when it is too wide, so no line is broken down to nothing.
    if (line.size() < 2 || WidthOf(line, lettering.font, em) <= lettering.width) continue;
    const std::size_t space = line.rfind(U' ');
    // If the n of "see you now" is too much, the space at index 7 is the cut: "see you" stays and
    // "n" starts the next line. Without a space only the last character moves on. A space at index
    // 0 is no use, as it would leave an empty line.
    const std::size_t cut = space != std::u32string::npos && space > 0 ? space : line.size() - 1;
    // The space itself is dropped, whereas a character at the cut is kept.
    std::u32string next = line.substr(cut == space ? cut + 1 : cut);
    line.resize(cut);
    lines.push_back(std::move(next));
  }

  const float spacing = em * kLineSpacing;
  // The 0.36 em drops the baseline so that the letters sit around the centre. Each further line
  // lifts the start by half a spacing: with an em of 100 and three lines, the baselines are at
  // -94, 36 and 166 from the centre.
  float baseline = lettering.centre.y + em * 0.36f - spacing * (lines.size() - 1) / 2;
  for (const std::u32string& line : lines) {
    float pen = lettering.centre.x - WidthOf(line, lettering.font, em) / 2;
    for (const char32_t character : line) {
      const Glyph glyph = fonts_.Rasterise(character, lettering.font, em, 0);
      const int left = static_cast<int>(pen) + glyph.left;
      // The glyph's top is measured upwards from the baseline, so it is subtracted.
      const int top = static_cast<int>(baseline) - glyph.top;
      for (int row = 0; row < glyph.pixels.size.height; ++row) {
        for (int column = 0; column < glyph.pixels.size.width; ++column) {
          const int x = left + column;
          const int y = top + row;
          // Lettering that runs over the edge is clipped here, pixel by pixel.
          if (x < 0 || y < 0 || x >= picture.size.width || y >= picture.size.height) continue;
          // Only the glyph's alpha is used, as coverage; the colour comes from the lettering.
          const float alpha = glyph.pixels.At(column, row).a / 255.0f;
          Pixel& under = picture.At(x, y);
          under = Pixel::From(Lerp(under.ToColor(), lettering.color, alpha));
        }
      }
      pen += fonts_.Advance(character, lettering.font).value_or(0.6f) * em;
    }
    baseline += spacing;
  }
}

void AdCardPicture::Draw(const AdCard& card) {
  const Size size = graphics_.ScreenSize();
  // A texture keeps the size it was made with, so a resized screen needs a new one.
  if (size != size_ && texture_ != TextureId::None) {
    graphics_.DestroyTexture(texture_);
    texture_ = TextureId::None;
  }
  if (texture_ == TextureId::None) {
    size_ = size;
    texture_ = graphics_.CreateTexture(size, Graphics::TextureUse::Pixels);
    // SecondsLeft never goes below zero, so -1 matches no count and the new texture is sure to be
    // painted.
    secondsShown_ = -1;
  }
  const int seconds = card.SecondsLeft();
  const RewardedAds::Words& words = card.words();
  const bool sameWords =
      words.title == wordsShown_.title && words.untilReward == wordsShown_.untilReward &&
      words.closeEarly == wordsShown_.closeEarly && words.font == wordsShown_.font;
  // Painting rasterises the SVG and every glyph, so frames within the same second reuse the
  // texture.
  if (seconds != secondsShown_ || !sameWords) {
    graphics_.UpdateTexture(texture_, 0, 0, Paint(seconds, words));
    secondsShown_ = seconds;
    wordsShown_ = words;
  }

  const Vec2 corner = size.AsVec2();
  const Pixel white = Pixel::From({1, 1, 1, 1});
  DrawList list;
  list.background = {0, 0, 0, 1};
  list.vertices = {{{0, 0}, white, {0, 0}},
                   {{corner.x, 0}, white, {1, 0}},
                   {corner, white, {1, 1}},
                   {{0, corner.y}, white, {0, 1}}};
  // Two triangles that share the diagonal from corner 0 to corner 2 and together cover the screen.
  list.indices = {0, 1, 2, 0, 2, 3};
  list.batches = {{.texture = texture_, .vertexCount = 4, .indexCount = 6}};
  graphics_.Draw(list, TextureId::None);
}

}  // namespace tovalin
