#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "base/Color.h"
#include "base/Vec2.h"
#include "engine/Component.h"

namespace tovalin {

class Box;
class Image;

// A colour picker of a hue strip and a square of saturation and value, each with a knob to drag.
// The colour tints `result` and `bgImage`, and every change of it is reported.
//
// Both widgets measure the pointer from their lower left corner, so that a knob at (0, 0) sits
// there; their knobs are pinned children, placed by their anchors.
class CameraCanvasColorPicker : public Component {
 public:
  Color color() const { return _color; }
  void SetColor(Color value) { Setup(value); }

  void Setup(Color inputColor);
  void SetOnValueChangeCallback(std::function<void(Color)> onValueChange) {
    _onValueChange = std::move(onValueChange);
  }
  // From a generator of its own, apart from the game's random numbers.
  void SetRandomColor();

  // Hue from 0 to 6, saturation and value from 0 to 1.
  struct Hsv {
    float h = 0;
    float s = 0;
    float v = 0;
  };
  static Hsv RGBToHSV(Color color);
  // The opaque colour that three draws of a generator give.
  static Color ColorFromDraws(std::uint32_t red, std::uint32_t green, std::uint32_t blue);

  // The pointer from `widget`'s lower left corner, kept within it; false when it lies outside.
  static bool GetLocalMouse(const Box& widget, Vec2& result);
  static Vec2 GetWidgetSize(const Box& widget);

  // The colour as the two widgets hold it: hue from 0 to 6, saturation and value from 0 to 1.
  float Hue = 0;
  float Saturation = 0;
  float Value = 0;

  Image* bgImage = nullptr;
  Color bgColor{1, 1, 1, 1};  // The first colour.

  Image* satvalGO = nullptr;
  Box* satvalKnob = nullptr;
  Image* hueGO = nullptr;
  Box* hueKnob = nullptr;
  Image* result = nullptr;

 private:
  REFERENCES(bgImage, satvalGO, satvalKnob, hueGO, hueKnob, result);

  enum class Drag { None, Hue, Square };

  void OnStart() override;
  void OnFrame() override;

  bool TakesPress(const Box& widget, Vec2& result) const;
  void ApplyHue();
  void ApplySaturationValue();
  void RefreshSquare();

  Color _color{1, 0, 0, 1};
  std::function<void(Color)> _onValueChange;
  Drag _update = Drag::None;

  std::array<Color, 4> corners_{};
};

}  // namespace tovalin
