/*
 * Checks where rows, grids and windows place their parts, and how labels shrink, wrap and break
 * into lines. Panels are built with the interface kit on a canvas of 1080 by 1920 whose origin is
 * at the bottom left. Edges lays a node out and gives its rectangle on that canvas. The line
 * breaking tests use TextLayout directly, with widths in ems.
 */
#include <gtest/gtest.h>

#include "engine/ui/Glyphs.h"
#include "engine/ui/TextLayout.h"
#include "scenes/kit/Kit.h"
#include "support/TestGame.h"

namespace tovalin {
namespace {

class Layout : public testing::Test {
 protected:
  // Left, bottom, right and top on the canvas.
  static std::array<float, 4> Edges(const Node& node) {
    // Layout must come first, since the area and the transform read below depend on it.
    node.box().LayOut();
    const Rect r = node.object().WorldTransform().Bounds(node.box().Area());
    return {r.min.x, r.min.y, r.max.x, r.max.y};
  }

  TestGame game{[](Scene&) {}};
  Panel screen = Kit(game.scene()).Screen(Layer::Hud);
};

TEST_F(Layout, ARowSharesWhatIsLeftAndClosesUpAroundWhatIsHidden) {
  const Panel row = screen.Row(10).Pad(20).At(kTop);
  const Panel fixed = row.Stack().Size(200, 100);
  const Panel first = row.Stack().Height(50).At(kBottom);
  const Panel second = row.Spacer();
  const Panel badge = row.Stack().Size(40, 40).Pin(kTopRight);

  // The row is as high as its tallest part plus the padding: 100 + 40 = 140.
  EXPECT_EQ(Edges(row), (std::array{0.f, 1780.f, 1080.f, 1920.f}));
  // Padding leaves 1040 of the width. Taking off the fixed 200 and two gaps of 10 leaves 820, so
  // the two flexible parts get 410 each.
  EXPECT_EQ(Edges(first), (std::array{230.f, 1800.f, 640.f, 1850.f}));
  EXPECT_EQ(Edges(second), (std::array{650.f, 1800.f, 1060.f, 1900.f}));
  // A pinned part takes no share of the row. It sits outside the padded area, touching its top
  // right corner at (1060, 1900).
  EXPECT_EQ(Edges(badge), (std::array{1060.f, 1900.f, 1100.f, 1940.f}));

  fixed.Hidden();
  // An object's own position is added to its place in the layout. The parts now share 1040 - 10
  // and get 515 each, so this one would start at 545 and is seen at 550.
  second.object().position = {5, 0};
  EXPECT_EQ(Edges(first), (std::array{20.f, 1850.f, 535.f, 1900.f}));
  EXPECT_EQ(Edges(second), (std::array{550.f, 1850.f, 1065.f, 1900.f}));
}

TEST_F(Layout, AGridFillsRowByRowFromItsTop) {
  const Panel grid = screen.Grid(3, 30).At(kBottom);
  std::vector<Panel> cells;
  cells.reserve(4);
  for (int i = 0; i < 4; ++i) cells.push_back(grid.Stack().Height(100));

  // Three columns with two gaps of 30 give cells 340 wide. The fourth cell opens a lower row at
  // the left, which lifts the first row to 130.
  EXPECT_EQ(Edges(cells[2]), (std::array{740.f, 130.f, 1080.f, 230.f}));
  EXPECT_EQ(Edges(cells[3]), (std::array{0.f, 0.f, 340.f, 100.f}));
}

TEST_F(Layout, AWindowGrowsWithItsListOnlyAsFarAsTheScreenAllows) {
  const Window frame = Kit(game.scene()).Window("long");
  frame.win.object().SetActive(true);
  const auto list = frame.body.List();
  list.Card().Height(200);
  EXPECT_GT(Edges(frame.win)[1], 700);

  // Twenty-one cards of 200 are far higher than the screen, so the window must stop growing and
  // keep the list inside its frame.
  for (int i = 0; i < 20; ++i) list.Card().Height(200);
  EXPECT_GT(Edges(frame.win)[1], 0);
  EXPECT_GT(Edges(list)[1], Edges(frame.win)[1]);
}

TEST_F(Layout, ALongLineShrinksThenWrapsAndOnlyThenOverflows) {
  const auto label = screen.Label().Shows("Sleepy ginger cat");
  const auto fit = [&label](Length width, Length height) {
    label.Size(width, height)->LayOut();
    return label->FittedFontSize();
  };
  EXPECT_EQ(fit(kFit, kFit), label->fontSize);
  // Taken as a copy at full font size, because the calls below change the label's size.
  const Vec2 natural = label->size();

  EXPECT_LT(fit(natural.x - 20, kFit), label->fontSize);
  EXPECT_EQ(label->size().y, natural.y);

  EXPECT_EQ(fit(natural.x / 2, kFit), label->minFontSize);
  EXPECT_GT(label->size().y, natural.y);
  EXPECT_FALSE(label->Overflows());

  fit(natural.x / 2, natural.y);
  EXPECT_TRUE(label->Overflows());

  // The new text is measured without another call to LayOut here.
  label->SetText("Cat");
  EXPECT_FALSE(label->Overflows());
}

// Spaces at a break vanish, and an empty line is kept. The full stop 。 may not begin a line, so it
// takes the character before it along; the bracket 「 may not end one. Korean breaks at spaces, not
// between syllables. A known tag is swallowed, an unknown one stays as text, and a broken byte
// becomes U+FFFD.
TEST_F(Layout, LinesBreakWhereTheirScriptAllows) {
  const struct {
    const char* text;
    float ems;
    std::vector<std::u32string> lines;
  } cases[] = {
      {"one two\n\nthree", 99, {U"one two", U"", U"three"}},
      {"kitten  whiskers", 5.5f, {U"kitten", U"whiskers"}},
      {"猫猫猫猫猫", 3, {U"猫猫猫", U"猫猫"}},
      {"猫猫猫。猫", 3, {U"猫猫", U"猫。猫"}},
      {"猫猫「猫」", 3, {U"猫猫", U"「猫」"}},
      {"고양이 마을로", 5.5f, {U"고양이", U"마을로"}},
      {"pay <sprite=2> 1000", 4.5f, {U"pay", U"@ 1000"}},
      {"<color=#ff0000>a</color><b>\xff", 99, {U"a<b>\ufffd"}},
  };
  for (const auto& [text, ems, expected] : cases) {
    TextLayout layout;
    layout.Read(text, /*rich=*/true, Glyphs::Shared(), Font::Japanese);
    layout.Wrap(ems);
    std::vector<std::u32string> lines;
    for (const TextLayout::Line& line : layout.lines()) {
      lines.emplace_back();
      for (int i = line.begin; i < line.end; ++i) {
        // An icon takes up one cell, written here as @.
        lines.back() += layout.cells()[i].icon ? U'@' : layout.cells()[i].character;
      }
    }
    EXPECT_EQ(lines, expected) << text;
  }
}

TEST_F(Layout, UnknownCharactersAndIconsAreCounted) {
  EXPECT_EQ(screen.Label().Shows("Mèo кот 猫 <sprite=2>")->MissingGlyphs(), 0);
  EXPECT_EQ(screen.Label().Shows("\U0010fffd <sprite=99>")->MissingGlyphs(), 2);
}

}  // namespace
}  // namespace tovalin
