/*
 * Every operation returns a new value and leaves the rectangle as it was. Nothing orders the
 * corners, so a rectangle may be inside out, which `IsEmpty` reports.
 */
#pragma once

#include "base/Vec2.h"

namespace tovalin {

// An upright rectangle between two corners; its edges belong to it.
struct Rect {
  Vec2 min;
  Vec2 max;

  static constexpr Rect Around(Vec2 center, Vec2 size) {
    return {center - size / 2, center + size / 2};
  }

  constexpr float Width() const { return max.x - min.x; }
  constexpr float Height() const { return max.y - min.y; }
  constexpr Vec2 Extent() const { return max - min; }
  constexpr Vec2 Center() const { return (min + max) / 2; }
  constexpr bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }

  // The point at these shares of the width and the height.
  constexpr Vec2 At(Vec2 share) const { return min + Extent() * share; }

  constexpr bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  constexpr bool Overlaps(const Rect& r) const {
    // Touching counts: spans 0 to 1 and 1 to 2 overlap, though their intersection has no width and
    // is empty.
    return r.max.x >= min.x && r.min.x <= max.x && r.max.y >= min.y && r.min.y <= max.y;
  }

  constexpr Rect Grown(float margin) const {
    return {min - Vec2{margin, margin}, max + Vec2{margin, margin}};
  }
  constexpr Rect Intersection(const Rect& r) const {
    // Rectangles that lie apart give crossed corners: 0 to 1 with 3 to 4 yields min 3, max 1 and
    // width -2. Check `IsEmpty` before using the result.
    return {{std::max(min.x, r.min.x), std::max(min.y, r.min.y)},
            {std::min(max.x, r.max.x), std::min(max.y, r.max.y)}};
  }
  constexpr Rect Including(Vec2 p) const {
    return {{std::min(min.x, p.x), std::min(min.y, p.y)},
            {std::max(max.x, p.x), std::max(max.y, p.y)}};
  }

  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace tovalin
