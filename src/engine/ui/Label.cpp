/*
 * Reads a text into cells, finds the largest font size at which it fits its box, and draws it line
 * by line. Reading is put off until something is asked, and happens again when the text or the
 * font has changed. Measuring and drawing share one text layout, which holds a single wrapping at
 * a time, so whoever needs its lines must first wrap it to the right width.
 */
#include "engine/ui/Label.h"

#include <algorithm>
#include <limits>

#include "engine/draw/Painter.h"
#include "engine/ui/Glyphs.h"

namespace tovalin {
namespace {

constexpr float kEndless = std::numeric_limits<float>::infinity();
constexpr float kShrinkStep = 1;

// In ems.
constexpr float kMiddleAboveBaseline = 0.37f;
constexpr float kIconSize = 1.15f;
constexpr float kBlankLeading = 0.2f;  // Above and below the ink, so it may stick out of the box.

}  // namespace

void Label::SetText(std::string_view text) {
  if (text == text_) return;
  text_.assign(text);
  // This marks the text as unread; the next question or drawing reads it.
  readIn_.reset();
}

float Label::FittedFontSize() { return FitInto(size(), shown_).fontSize; }

bool Label::Overflows() { return FitInto(size(), shown_).overflows; }

int Label::MissingGlyphs() {
  ReadIfChanged();
  return layout_.missingGlyphs();
}

// The height is fitted with endless room and kept apart from the fitting that is shown, or the two
// would push each other out in every layout.
float Label::ContentLength(Axis axis) {
  ReadIfChanged();
  if (axis == Axis::X) return unwrappedEms_ * fontSize;
  // A line that has shrunk keeps its height, so that its neighbours stay where they are.
  return std::max(FitInto({size().x, kEndless}, measured_).height,
                  TextLayout::kLineHeight * fontSize);
}

void Label::ReadIfChanged() {
  Glyphs& glyphs = Glyphs::Shared();
  const Font wanted = font.value_or(glyphs.font);
  if (std::exchange(readIn_, wanted) == wanted) return;
  layout_.Read(text_, rich, glyphs, wanted);
  // Without a limit the lines stay unbroken, and their width is the one the text would like to
  // have.
  layout_.Wrap(wrappedAt_ = kEndless);
  unwrappedEms_ = layout_.Width();
  // Fittings do not record the text, so they must go when it is read again.
  measured_.reset();
  shown_.reset();
}

void Label::WrapAt(float ems) {
  if (std::exchange(wrappedAt_, ems) != ems) layout_.Wrap(ems);
}

const Label::Fitting& Label::FitInto(Vec2 size, std::optional<Fitting>& kept) {
  ReadIfChanged();
  const Room room{size, fontSize, minFontSize, wraps};
  if (kept && kept->room == room) return *kept;

  // The size falls by one pixel a round. From 36 with a minimum of 22 it stops at 22 at the
  // latest, since 21 would be below it; a minimum under 1 counts as 1.
  for (float em = fontSize;; em -= kShrinkStep) {
    // The layout works in ems: 360 pixels at size 36 are 10 ems.
    WrapAt(size.x / em);
    // A word that had to be split does not count as fitting, even if the height would do.
    const bool fits = !layout_.splitWord() && (layout_.Height() - kBlankLeading) * em <= size.y;
    const bool isSmallest = em - kShrinkStep < std::max(minFontSize, kShrinkStep);
    if (isSmallest || (fits && (wraps || !layout_.wrapped()))) {
      return kept.emplace(Fitting{room, em, layout_.Height() * em, !fits});
    }
  }
}

void Label::Draw(Painter& painter) {
  const float em = FittedFontSize();
  // The size may come from a kept fitting while the layout is still wrapped for measuring.
  WrapAt(size().x / em);
  painter.DropTint();
  // The outlines of all characters go first, so that none covers its neighbour's face.
  if (outline > 0) DrawLines(painter, em, /*asOutline=*/true);
  DrawLines(painter, em, /*asOutline=*/false);
}

void Label::DrawLines(Painter& painter, float em, bool asOutline) const {
  // In a box 100 high, a text of 40 starts 30 below the top when centred and 60 below when aligned
  // to the bottom.
  const float top = Area().max.y - (size().y - layout_.Height() * em) * (1 - align.y);
  Vec2 pen{0, top - (TextLayout::kLineHeight / 2 + kMiddleAboveBaseline) * em};
  for (const TextLayout::Line& line : layout_.lines()) {
    pen.x = Area().min.x + (size().x - line.width * em) * align.x;
    for (int i = line.begin; i < line.end; ++i) {
      DrawCell(painter, layout_.cells()[i], pen, em, asOutline);
      pen.x += layout_.cells()[i].advance * em;
    }
    pen.y -= TextLayout::kLineHeight * em;
  }
}

void Label::DrawCell(Painter& painter, const TextLayout::Cell& cell, Vec2 pen, float em,
                     bool asOutline) const {
  Glyphs& glyphs = Glyphs::Shared();
  if (cell.icon) {
    const auto icon = glyphs.icons.find(*cell.icon);
    // An unknown icon draws nothing, but the caller still moves the pen past it.
    if (asOutline || icon == glyphs.icons.end()) return;
    const Vec2 middle = pen + Vec2{cell.advance / 2, kMiddleAboveBaseline} * em;
    return painter.Stretch(icon->second, Rect::Around(middle, Vec2{kIconSize, kIconSize} * em));
  }
  // The picture is chosen by pixels on the screen. The outline is a share of the full font size,
  // so it shrinks along with the text.
  const Glyphs::Placed& glyph = glyphs.Find(cell.character, *readIn_, em * painter.PixelScale(),
                                            asOutline ? outline / fontSize : 0);
  painter.Quad(glyph.region, {pen + glyph.area.min * em, pen + glyph.area.max * em},
               asOutline ? outlineColor : cell.color.value_or(color.WithAlpha(1)));
}

}  // namespace tovalin
