#pragma once

#include <vector>

#include "base/Rect.h"
#include "engine/Component.h"
#include "game/village/squares/Route.h"

namespace tovalin {

class SquareCtrl;

// Finds the way from square to square.
class SquareRoute : public Component {
 public:
  // The road of the next step towards a square: ask again at its end. Empty once there.
  RouteView GetRoute(int squareNum, int squareNumChange) const;

  Rect GetAroundBound(int squareNum) const;

  std::vector<SquareCtrl*> squareList;  // The home square, the upper one, the lower one.

 private:
  const SquareCtrl& Square(int squareNum) const;

  REFERENCES(squareList);
};

}  // namespace tovalin
