/*
 * Finds a point by repeated linear interpolation within one curve of the chain, then carries it
 * from the object's coordinates into the world.
 */
#include "game/village/ambient/BezierSpline.h"

#include "engine/Object.h"

namespace tovalin {

Vec2 BezierSpline::GetPoint(float t) const {
  const int curves = static_cast<int>(points.size() - 1) / 3;
  const float along = Clamp01(t) * curves;
  // At `t` = 1 `along` equals `curves`; the cap keeps the last curve, with `u` = 1.
  const int curve = std::min(static_cast<int>(along), curves - 1);
  const float u = along - curve;

  const Vec2* p = &points[3 * curve];
  const Vec2 middle = Lerp(p[1], p[2], u);
  const Vec2 before = Lerp(Lerp(p[0], p[1], u), middle, u);
  const Vec2 after = Lerp(middle, Lerp(p[2], p[3], u), u);
  return object().WorldTransform() * Lerp(before, after, u);
}

}  // namespace tovalin
