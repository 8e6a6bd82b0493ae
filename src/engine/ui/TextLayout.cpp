/*
 * Turns a string into cells and the cells into lines. Read must come first: it decodes characters,
 * icons and colours and gives each cell its advance. Wrap can then be called again for other
 * widths without reading the text anew, as it only rebuilds the lines, which are index ranges into
 * the cells. LineEnd picks where a line stops and MayBreakBefore holds the rules of where it may.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <charconv>

#include "base/Utf8.h"
#include "engine/ui/Glyphs.h"

namespace tovalin {
namespace {

constexpr float kMissingAdvance = 0.6f;
// Added to the width in Wrap, so that a text given exactly its own measured width does not wrap
// through float rounding.
constexpr float kRounding = 0.001f;

constexpr std::u32string_view kNeverBeginLine =
    U"、。，．・：；！？）」』】〉》ー〜～…ぁぃぅぇぉっゃゅょァィゥェォッャュョ々,.:;!?)%％";
constexpr std::u32string_view kNeverEndLine = U"（「『【〈《(";

bool IsOneOf(std::u32string_view set, char32_t character) {
  return set.find(character) != set.npos;
}

// Chinese and Japanese are written without spaces. Korean has them, and breaks there.
bool IsUnspaced(char32_t character) {
  return (character >= 0x3000 && character <= 0x9fff) ||
         (character >= 0xff00 && character <= 0xff60);
}

bool TakePrefix(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

// Takes `opening`, a number and ">" from the front of the text, or else nothing.
std::optional<unsigned> TakeTag(std::string_view& text, std::string_view opening, int base) {
  // Works on a copy of the view, so a tag that fails halfway, by a bad number, an overflow or a
  // missing ">", leaves the text untouched and is read as plain characters.
  std::string_view rest = text;
  if (!TakePrefix(rest, opening)) return std::nullopt;
  unsigned number = 0;
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number, base);
  rest.remove_prefix(end - rest.data());
  if (error != std::errc{} || !TakePrefix(rest, ">")) return std::nullopt;
  text = rest;
  return number;
}

}  // namespace

void TextLayout::Read(std::string_view utf8, bool rich, Glyphs& glyphs, Font font) {
  cells_.clear();
  missingGlyphs_ = 0;
  std::optional<Color> color;
  while (!utf8.empty()) {
    if (rich && utf8.front() == '<') {
      if (const auto icon = TakeTag(utf8, "<sprite=", 10)) {
        cells_.push_back({.icon = static_cast<int>(*icon), .advance = kIconWidth});
        if (!glyphs.icons.contains(static_cast<int>(*icon))) ++missingGlyphs_;
        continue;
      }
      if (const auto rgb = TakeTag(utf8, "<color=#", 16)) {
        color = Color::Hex(*rgb);
        continue;
      }
      if (TakePrefix(utf8, "</color>")) {
        color.reset();
        continue;
      }
    }
    const char32_t character = TakeCharacter(utf8);
    // A line break is a cell of no width, and is not looked up as a glyph.
    const std::optional<float> advance = character == '\n' ? 0 : glyphs.Advance(character, font);
    if (!advance) ++missingGlyphs_;
    cells_.push_back({character, std::nullopt, color, advance.value_or(kMissingAdvance)});
  }
}

void TextLayout::Wrap(float width) {
  lines_.clear();
  wrapped_ = splitWord_ = false;
  const int count = static_cast<int>(cells_.size());
  // Running up to and including count gives an empty text one empty line, and a text that ends in
  // a line break an empty last line.
  for (int begin = 0; begin <= count;) {
    const int end = LineEnd(begin, width + kRounding);
    const bool isWrap = end < count && cells_[end].character != '\n';
    wrapped_ |= isWrap;

    Line& line = lines_.emplace_back(Line{begin, end, 0});
    while (isWrap && line.end > begin && cells_[line.end - 1].character == ' ') --line.end;
    for (int i = begin; i < line.end; ++i) line.width += cells_[i].advance;
    // A line break is skipped, while after a wrap the next line begins at the very cell that did
    // not fit or at the last allowed break.
    begin = isWrap ? end : end + 1;
  }
}

// Returns the index at which the line stops. With "ab cd", advances of 0.5 and a width of 2, the d
// brings the sum to 2.5; the last break was before c, so 3 is returned and Wrap then trims the
// space.
int TextLayout::LineEnd(int begin, float width) {
  const int count = static_cast<int>(cells_.size());
  int lastBreak = begin;
  float used = 0;
  for (int i = begin; i < count; ++i) {
    if (cells_[i].character == '\n') return i;
    if (i > begin && MayBreakBefore(i)) lastBreak = i;
    used += cells_[i].advance;
    // The first cell is accepted however wide it is, or Wrap would get back its own begin and
    // never advance. Spaces may hang over the edge.
    if (used <= width || i == begin || cells_[i].character == ' ') continue;
    if (lastBreak > begin) return lastBreak;
    splitWord_ = true;
    return i;
  }
  return count;
}

bool TextLayout::MayBreakBefore(int index) const {
  const char32_t before = cells_[index - 1].character;
  const char32_t after = cells_[index].character;
  // A space never starts a line, so in a run of spaces the break falls after the last one.
  if (after == ' ' || IsOneOf(kNeverBeginLine, after) || IsOneOf(kNeverEndLine, before)) {
    return false;
  }
  // An icon stays with the amount after it, and a minus sign with its number.
  if (before == ' ') return index < 2 || !cells_[index - 2].icon;
  // "-5" stays whole, while "well-known" may break after the hyphen.
  if (before == '-') return after < '0' || after > '9';
  return !cells_[index - 1].icon && (IsUnspaced(before) || IsUnspaced(after));
}

float TextLayout::Width() const {
  // The maximum of an empty range is undefined, hence the test for no lines.
  return lines_.empty() ? 0 : std::ranges::max(lines_, {}, &Line::width).width;
}

}  // namespace tovalin
