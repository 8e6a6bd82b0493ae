#pragma once

#include "base/Rect.h"

namespace tovalin {

// A 2D transform: where the two axes and the origin of one space lie in another.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  // Scales, then turns counter-clockwise, then moves.
  static Affine Place(Vec2 position, float degrees = 0, Vec2 scale = {1, 1}) {
    const Vec2 x = degrees == 0 ? Vec2{1, 0} : Vec2::Towards(degrees);
    return {x * scale.x, x.Perpendicular() * scale.y, position};
  }
  static constexpr Affine Scaling(float factor) { return {{factor, 0}, {0, factor}, {}}; }

  constexpr Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  constexpr Vec2 operator*(Vec2 point) const { return origin + Direction(point); }

  // Applies `inner` first.
  constexpr Affine operator*(const Affine& inner) const {
    return {Direction(inner.xAxis), Direction(inner.yAxis), *this * inner.origin};
  }

  // The upright rectangle around the transformed one.
  constexpr Rect Bounds(const Rect& r) const {
    const Vec2 first = *this * r.min;
    return Rect{first, first}
        .Including(*this * r.max)
        .Including(*this * Vec2{r.min.x, r.max.y})
        .Including(*this * Vec2{r.max.x, r.min.y});
  }

  constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  constexpr bool IsFlat() const { return Determinant() == 0; }
  float LargestScale() const { return std::sqrt(std::max(Dot(xAxis, xAxis), Dot(yAxis, yAxis))); }

  // A flat transform has no inverse; for it only the move is undone.
  constexpr Affine Inverse() const {
    if (IsFlat()) return {.origin = -origin};
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / Determinant(),
                   Vec2{-yAxis.x, xAxis.x} / Determinant()};
    inverse.origin = -inverse.Direction(origin);
    return inverse;
  }
};

}  // namespace tovalin
