/*
 * Looks up roads and wander areas by square number, giving one step of a journey at a time.
 */
#include "game/village/squares/SquareRoute.h"

#include "game/village/squares/AroundBound.h"
#include "game/village/squares/SquareCtrl.h"

namespace tovalin {

RouteView SquareRoute::GetRoute(int squareNum, int squareNumChange) const {
  if (squareNum == squareNumChange || std::min(squareNum, squareNumChange) < kLowerSquare)
    return {};
  // Only the direction matters: from 1 to -1 this is the road down from square 1.
  return Square(squareNum).GetRoute(squareNum < squareNumChange);
}

Rect SquareRoute::GetAroundBound(int squareNum) const {
  return Square(squareNum).aroundBound->aroundBound;
}

const SquareCtrl& SquareRoute::Square(int squareNum) const {
  // A negative number cannot index the list, so square -1 is found at 1 - (-1) = 2.
  return *squareList[squareNum >= 0 ? squareNum : 1 - squareNum];
}

}  // namespace tovalin
