#pragma once

#include <cstdint>

#include "base/Vec2.h"

namespace tovalin {

// Channels from 0 to 1, alpha not premultiplied. White by default, which tints nothing.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  // From 0xRRGGBB.
  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xff) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
  constexpr bool operator==(const Color&) const = default;
};

constexpr Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t),
          Lerp(from.a, to.a, t)};
}

// A colour as it is stored in pictures and vertices.
struct Pixel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  static constexpr Pixel From(Color c) {
    // Never negative, so adding a half rounds; std::lround would not do in a constant.
    const auto byte = [](float v) {
      // NOLINTNEXTLINE(bugprone-incorrect-roundings)
      return static_cast<std::uint8_t>(Clamp01(v) * 255 + 0.5f);
    };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
  }
  constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
  constexpr bool operator==(const Pixel&) const = default;
};

}  // namespace tovalin
