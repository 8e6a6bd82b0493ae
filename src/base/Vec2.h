#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tovalin {

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kTau = 2 * kPi;

constexpr float Radians(float degrees) { return degrees * kPi / 180; }
constexpr float Degrees(float radians) { return radians * 180 / kPi; }
constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
constexpr float Lerp(float from, float to, float t) { return from + (to - from) * t; }

// A point or a direction. Throughout the game x grows to the right and y upwards.
struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2() = default;
  constexpr Vec2(float x, float y) : x(x), y(y) {}

  // The unit vector at an angle, counter-clockwise from the x axis.
  static Vec2 Towards(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
  }

  float Length() const { return std::sqrt(x * x + y * y); }
  Vec2 Normalized() const { return *this == Vec2{} ? Vec2{} : *this / Length(); }
  constexpr Vec2 Perpendicular() const { return {-y, x}; }

  constexpr bool operator==(const Vec2&) const = default;
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator+(Vec2 v) const { return {x + v.x, y + v.y}; }
  constexpr Vec2 operator-(Vec2 v) const { return {x - v.x, y - v.y}; }
  constexpr Vec2 operator*(Vec2 v) const { return {x * v.x, y * v.y}; }
  constexpr Vec2 operator/(Vec2 v) const { return {x / v.x, y / v.y}; }
  constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
  constexpr Vec2 operator/(float k) const { return {x / k, y / k}; }
  constexpr Vec2& operator+=(Vec2 v) { return *this = *this + v; }
  constexpr Vec2& operator-=(Vec2 v) { return *this = *this - v; }
  constexpr Vec2& operator*=(float k) { return *this = *this * k; }
};

constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }
inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }

// A step of at most `reach` that lands exactly on `to` rather than passing it.
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float reach) {
  const float distance = Distance(from, to);
  return distance <= reach ? to : Lerp(from, to, reach / distance);
}

// Whole pixels.
struct Size {
  int width = 0;
  int height = 0;

  constexpr bool operator==(const Size&) const = default;
  constexpr Vec2 AsVec2() const { return {static_cast<float>(width), static_cast<float>(height)}; }
};

}  // namespace tovalin
