#pragma once

#include <span>
#include <vector>

#include "base/Vec2.h"

namespace tovalin {

// Waypoints in the world, walked from the first to the last. An empty route is no route.
using Route = std::vector<Vec2>;

// A route as a cat borrows it from the square or facility that owns it.
using RouteView = std::span<const Vec2>;

// The village is a chain of squares, numbered upwards.
inline constexpr int kLowerSquare = -1;
inline constexpr int kHomeSquare = 0;
inline constexpr int kUpperSquare = 1;

}  // namespace tovalin
