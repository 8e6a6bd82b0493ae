#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/Box.h"
#include "engine/ui/TextLayout.h"

namespace tovalin {

// A box that shows a text in its `color`, with inline icons (<sprite=N>) and coloured stretches
// (<color=#rrggbb>...</color>). A text that is too long shrinks and wraps rather than spill.
class Label : public Box {
 public:
  // Cheap enough for every frame: the text is copied into a buffer that is kept, and is laid out
  // only when it is drawn or asked about.
  void SetText(std::string_view text);
  const std::string& text() const { return text_; }

  // In the box as it was last laid out. Overflowing is not fitting even at `minFontSize`.
  float FittedFontSize();
  bool Overflows();
  int MissingGlyphs();

  void Draw(Painter& painter) override;
  std::optional<Rect> DrawnArea() const override { return Area().Grown(fontSize); }

  float fontSize = 36;
  float minFontSize = 22;

  // A text that wraps shrinks only when its box is too low. Any other shrinks first, and wraps only
  // at its smallest.
  bool wraps = false;

  Vec2 align = kCenter;
  float outline = 0;  // Pixels at `fontSize`.
  Color outlineColor;
  std::optional<Font> font;  // Otherwise that of the game's language.
  bool rich = true;          // Switch it off before showing what a player typed.

 private:
  // What a fitting depends on besides the text.
  struct Room {
    Vec2 size;
    float fontSize = 0;
    float minFontSize = 0;
    bool wraps = false;

    bool operator==(const Room&) const = default;
  };
  struct Fitting {
    Room room;
    float fontSize = 0;
    float height = 0;
    bool overflows = false;
  };

  float ContentLength(Axis axis) override;

  void ReadIfChanged();
  void WrapAt(float ems);
  const Fitting& FitInto(Vec2 size, std::optional<Fitting>& kept);
  void DrawLines(Painter& painter, float em, bool asOutline) const;
  void DrawCell(Painter& painter, const TextLayout::Cell& cell, Vec2 pen, float em,
                bool asOutline) const;

  std::string text_;
  TextLayout layout_;
  float wrappedAt_ = 0;         // Ems.
  std::optional<Font> readIn_;  // None while the text is unread.
  float unwrappedEms_ = 0;
  std::optional<Fitting> measured_;
  std::optional<Fitting> shown_;
};

}  // namespace tovalin
