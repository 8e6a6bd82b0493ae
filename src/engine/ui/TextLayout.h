#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "base/Color.h"
#include "platform/Fonts.h"

namespace tovalin {

class Glyphs;

// A text taken apart into characters and broken into lines. All lengths are in ems.
class TextLayout {
 public:
  static constexpr float kLineHeight = 1.28f;
  static constexpr float kIconWidth = 1.25f;

  struct Cell {
    char32_t character = 0;
    std::optional<int> icon;
    std::optional<Color> color;
    float advance = 0;
  };
  struct Line {
    int begin;
    int end;
    float width;
  };

  // `rich` text may hold <sprite=N> and <color=#rrggbb>...</color>; any other tag stands as it is.
  void Read(std::string_view utf8, bool rich, Glyphs& glyphs, Font font);

  // Breaks after spaces and hyphens and between Chinese or Japanese characters, and inside a word
  // only when it is longer than a line.
  void Wrap(float width);

  const std::vector<Cell>& cells() const { return cells_; }
  const std::vector<Line>& lines() const { return lines_; }
  int missingGlyphs() const { return missingGlyphs_; }

  // Of the last wrapping.
  float Width() const;
  float Height() const { return kLineHeight * static_cast<float>(lines_.size()); }
  bool wrapped() const { return wrapped_; }
  bool splitWord() const { return splitWord_; }

 private:
  int LineEnd(int begin, float width);
  bool MayBreakBefore(int index) const;

  std::vector<Cell> cells_;
  std::vector<Line> lines_;
  int missingGlyphs_ = 0;
  bool wrapped_ = false;
  bool splitWord_ = false;
};

}  // namespace tovalin
