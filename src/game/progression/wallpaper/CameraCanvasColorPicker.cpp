/*
 * Draws a strip of hues and a square of saturation and value as bitmaps, and turns drags over them
 * into a colour. A press picks the widget, and the drag stays with it until release. During a drag
 * OnFrame stores the new hue, or the saturation and value, then mixes the colour from the square's
 * four corners and reports it if it differs from the last. Setup takes the same path from a given
 * colour. The corners link the two widgets: the hue sets the upper right one, and both the painted
 * square and the mixed colour read them.
 */
#include "game/progression/wallpaper/CameraCanvasColorPicker.h"

#include <algorithm>
#include <cmath>

#include "base/Bitmap.h"
#include "base/Random.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/draw/Pictures.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

namespace tovalin {
namespace {

// The index is the whole part of the hue, so hue 1.5 lies halfway between entries 1 and 2.
constexpr std::array<Color, 6> kHues{{
    {1, 0, 0, 1},
    {1, 0.92156863f, 0.015686275f, 1},
    {0, 1, 0, 1},
    {0, 1, 1, 1},
    {0, 0, 1, 1},
    {1, 0, 1, 1},
}};
constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kWhite{1, 1, 1, 1};

// Smaller steps than this are no change of colour.
constexpr float kSameColour = 9.9999994e-11f;

// Drawn sharp enough that the gradients look continuous.
constexpr int kStripRows = 96;
constexpr int kSquareSide = 48;

Color Mix(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t),
          Lerp(from.a, to.a, t)};
}

// Lower left 0, lower right 1, upper left 2, upper right 3.
Color Blend(const std::array<Color, 4>& c, float s, float v) {
  // With black below, white at the upper left and the hue at the upper right, this is the usual
  // HSV mix. For red, s = 0.5 and v = 0.5 the upper edge gives (1, 0.5, 0.5), and half of that is
  // (0.5, 0.25, 0.25).
  return Mix(Mix(c[0], c[1], s), Mix(c[2], c[3], s), v);
}

float DistanceSquared(Color a, Color b) {
  const auto sq = [](float d) { return d * d; };
  return sq(a.r - b.r) + sq(a.g - b.g) + sq(a.b - b.b) + sq(a.a - b.a);
}

Color PureHue(float hue) {
  // Hue 6, the top of the strip, is held to index 5 with t = 1, which wraps round to the red of
  // entry 0.
  const int i = std::clamp(static_cast<int>(std::floor(hue)), 0, 5);
  const float t = std::clamp(hue - static_cast<float>(i), 0.0f, 1.0f);
  return Mix(kHues[i], kHues[(i + 1) % 6], t);
}

// Row 0 of a bitmap is its top.
Bitmap HueStrip() {
  Bitmap strip({1, kStripRows});
  for (int row = 0; row < kStripRows; ++row) {
    // Sampled at the middle of the row and counted from the bottom, so that the picture agrees
    // with the knob: row 0 stands for a hue just below 6.
    const float y = 1 - (static_cast<float>(row) + 0.5f) / kStripRows;
    strip.At(0, row) = Pixel::From(PureHue(y * 6));
  }
  return strip;
}

}  // namespace

// A press on a window that lies over the picker is the window's.
bool CameraCanvasColorPicker::TakesPress(const Box& widget, Vec2& result) const {
  if (!GetLocalMouse(widget, result)) return false;
  // The topmost object may be a child of the widget, such as its knob, so the search climbs
  // through the parents.
  for (const Object* at = runtime().events().InterfaceAt(input().pointer()); at;
       at = at->parent()) {
    if (at == &widget.object()) return true;
  }
  return false;
}

CameraCanvasColorPicker::Hsv CameraCanvasColorPicker::RGBToHSV(Color color) {
  const float max = std::max({color.r, color.g, color.b});
  const float min = std::min({color.r, color.g, color.b});
  const float d = max - min;
  Hsv hsv;
  if (d == 0) {
    hsv.h = 0;
  } else if (max == color.r) {
    const float x = (color.g - color.b) / d;
    // Reds that lean to blue come out negative and are wrapped: (1, 0, 0.5) gives x = -0.5 and so
    // hue 5.5.
    hsv.h = std::clamp(x - std::floor(x / 6) * 6, 0.0f, 6.0f);
  } else if (max == color.g) {
    hsv.h = (color.b - color.r) / d + 2;
  } else {
    hsv.h = (color.r - color.g) / d + 4;
  }
  // Black would divide by zero. Greys have d = 0, so they get saturation 0 along with hue 0.
  hsv.s = max == 0 ? 0 : d / max;
  hsv.v = max;
  return hsv;
}

Color CameraCanvasColorPicker::ColorFromDraws(std::uint32_t red, std::uint32_t green,
                                              std::uint32_t blue) {
  // Keeps the last three digits: a draw of 1234567 gives 0.567, and 1 itself is not reached.
  const auto channel = [](std::uint32_t draw) { return static_cast<float>(draw % 1000) / 1000; };
  return {channel(red), channel(green), channel(blue), 1};
}

void CameraCanvasColorPicker::SetRandomColor() {
  // Seeded by the time, as a generator is by default, from the game's clock so that a run can be
  // repeated.
  Random generator(static_cast<std::uint64_t>(clock().realTime() * 1e6));
  const auto draw = [&generator] { return static_cast<std::uint32_t>(generator.Bits() >> 33); };
  // C++ leaves the order in which arguments are evaluated open, so red and green are drawn in
  // statements of their own before blue.
  const std::uint32_t red = draw();
  const std::uint32_t green = draw();
  Setup(ColorFromDraws(red, green, draw()));
}

Vec2 CameraCanvasColorPicker::GetWidgetSize(const Box& widget) { return widget.size(); }

bool CameraCanvasColorPicker::GetLocalMouse(const Box& widget, Vec2& result) {
  const Vec2 size = GetWidgetSize(widget);
  // The inverse transform gives the pointer from the widget's centre; half the size moves the
  // origin to the lower left corner.
  const Vec2 local = widget.object().ScreenTransform().Inverse() * input().pointer() + size / 2;
  result = {std::clamp(local.x, 0.0f, size.x), std::clamp(local.y, 0.0f, size.y)};
  return local.x >= 0 && local.y >= 0 && local.x <= size.x && local.y <= size.y;
}

void CameraCanvasColorPicker::OnStart() {
  // `_color` starts out red, so any other first colour is also reported to the callback, if one is
  // set by then.
  Setup(bgColor);
  bgImage->color = _color;
}

// The alpha of the input is dropped, because the corners that the colour is mixed from are opaque.
void CameraCanvasColorPicker::Setup(Color inputColor) {
  corners_ = {kBlack, kBlack, kWhite, kHues[0]};
  hueGO->picture = runtime().pictures().FromBitmap("colour-picker/hues", HueStrip());
  const Hsv hsv = RGBToHSV(inputColor);
  Hue = hsv.h;
  Saturation = hsv.s;
  Value = hsv.v;
  // The hue goes first: ApplySaturationValue mixes from the corner that ApplyHue sets.
  ApplyHue();
  ApplySaturationValue();
  satvalKnob->anchor = {Saturation, Value};
  hueKnob->anchor.y = Hue / 6;
  _update = Drag::None;
}

void CameraCanvasColorPicker::ApplyHue() {
  corners_[3] = PureHue(Hue);
  RefreshSquare();
}

void CameraCanvasColorPicker::RefreshSquare() {
  Bitmap square({kSquareSide, kSquareSide});
  for (int row = 0; row < kSquareSide; ++row) {
    for (int column = 0; column < kSquareSide; ++column) {
      // Dividing by the side less one puts the pure corner colours exactly on the outermost
      // pixels.
      const float s = static_cast<float>(column) / (kSquareSide - 1);
      const float v = 1 - static_cast<float>(row) / (kSquareSide - 1);
      square.At(column, row) = Pixel::From(Blend(corners_, s, v));
    }
  }
  satvalGO->picture = runtime().pictures().FromBitmap("colour-picker/square", std::move(square));
}

void CameraCanvasColorPicker::ApplySaturationValue() {
  const Color colour = Blend(corners_, Saturation, Value);
  result->color = colour;
  bgImage->color = colour;
  if (DistanceSquared(colour, _color) < kSameColour) return;
  // The callback runs before `_color` is stored, so color() still gives the previous colour inside
  // it.
  if (_onValueChange) _onValueChange(colour);
  _color = colour;
}

void CameraCanvasColorPicker::OnFrame() {
  Vec2 p;
  switch (_update) {
    case Drag::None:
      // The frame of the press just chooses the widget; the colour follows the pointer from the
      // next frame on.
      if (!input().pressed()) return;
      if (TakesPress(*hueGO, p)) {
        _update = Drag::Hue;
      } else if (TakesPress(*satvalGO, p)) {
        _update = Drag::Square;
      }
      return;
    case Drag::Hue:
      // The answer is ignored on purpose: a drag that leaves the strip goes on, with the pointer
      // held to the nearest edge.
      GetLocalMouse(*hueGO, p);
      // At 50 up a strip 200 high the hue is 50 / 200 * 6 = 1.5.
      Hue = p.y / GetWidgetSize(*hueGO).y * 6;
      ApplyHue();
      ApplySaturationValue();
      hueKnob->anchor.y = p.y / GetWidgetSize(*hueGO).y;
      break;
    case Drag::Square: {
      GetLocalMouse(*satvalGO, p);
      const Vec2 square = GetWidgetSize(*satvalGO);
      Saturation = p.x / square.x;
      Value = p.y / square.y;
      ApplySaturationValue();
      satvalKnob->anchor = {Saturation, Value};
      break;
    }
  }
  // Checked after the move, so the position at release still counts.
  if (input().released()) _update = Drag::None;
}

}  // namespace tovalin
