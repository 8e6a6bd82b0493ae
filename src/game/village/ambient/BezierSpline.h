#pragma once

#include <vector>

#include "engine/Component.h"

namespace tovalin {

// A chain of cubic Bézier curves: a first point, then two handles and an end for each curve, all in
// the coordinates of its object.
class BezierSpline : public Component {
 public:
  // The point of the world at `t`, from 0 to 1.
  Vec2 GetPoint(float t) const;

  std::vector<Vec2> points;
  bool loop = false;  // The last point is the first again.
};

}  // namespace tovalin
