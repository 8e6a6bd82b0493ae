/*
 * Holds the village's facility sites and roads. A site's approach runs from its square to its
 * gate; RouteIn and RouteOut join it to waypoints inside the plot, one for each direction, and
 * RoadAbove gives the stretches between squares.
 */
#include "scenes/village/Map.h"

#include <array>

namespace tovalin::map {
namespace {

Site MakeSite(Vec2 position, int square, Route lane) {
  // The gate is added here, so the table leaves it out: the pool at (-8.5, 14.8) gets (-8.5, 9.3)
  // as its last waypoint.
  lane.push_back(position + kGate);
  return {position, square, std::move(lane)};
}

}  // namespace

Route Site::RouteIn(std::initializer_list<Vec2> inside) const {
  Route route = approach;
  for (Vec2 point : inside) route.push_back(position + point);
  return route;
}

Route Site::RouteOut(std::initializer_list<Vec2> inside) const {
  Route route;
  // `inside` is in walking order, towards the gate: for the bakery at (0, 57), the point (0, -3.8)
  // gives (0, 53.2), followed by the gate at (0, 51.5) and the lane back to the square.
  for (Vec2 point : inside) route.push_back(position + point);
  route.insert(route.end(), approach.rbegin(), approach.rend());
  return route;
}

// The table is built on the first call and kept, so returned references stay valid. An index out
// of range, a negative one included, makes at() throw.
const Site& FacilitySite(int index) {
  // clang-format off
  static const std::array sites = {
      // Pool, sauna, grooming parlour, cabinet, fish bowl.
      MakeSite({-8.5f, 14.8f}, kHomeSquare, {{-6.8f, 3.6f}, {-8.1f, 6.4f}}),
      MakeSite({-20.5f, 0}, kHomeSquare, {{-8, -1.8f}, {-11.6f, -4}, {-14.4f, -6}, {-17.8f, -6.7f}}),
      MakeSite({20.5f, 0}, kHomeSquare, {{8, -1.8f}, {11.6f, -4}, {14.4f, -6}, {17.8f, -6.7f}}),
      MakeSite({-21.8f, 16.4f}, kHomeSquare, {{-6.8f, 3.6f}, {-10.6f, 6.6f}, {-14.5f, 8.8f}, {-19, 9.3f}}),
      MakeSite({21.5f, 16}, kHomeSquare, {{7.4f, 3.2f}, {10.8f, 6.6f}, {14.4f, 8.8f}, {18.8f, 9.1f}}),
      // Restaurant, massage parlour, cat tower, fishing game, bakery.
      MakeSite({-13.6f, 54.4f}, kUpperSquare, {{-7, 43}, {-10.4f, 45.4f}, {-12.8f, 47.2f}}),
      MakeSite({13.6f, 54}, kUpperSquare, {{7, 43}, {10.4f, 45.2f}, {12.8f, 46.8f}}),
      MakeSite({-21, 40}, kUpperSquare, {{-8, 38.2f}, {-11.8f, 36}, {-14.8f, 34}, {-18.2f, 33.4f}}),
      MakeSite({21, 39.6f}, kUpperSquare, {{8, 38.2f}, {11.8f, 35.8f}, {14.8f, 33.6f}, {18.2f, 33.1f}}),
      MakeSite({0, 57}, kUpperSquare, {{0, 43.5f}, {0.4f, 47.5f}}),
      // Box castle, tea house, pond, observatory, laser party.
      MakeSite({-9, -21.2f}, kLowerSquare, {{-5.6f, -33}, {-8.2f, -29.8f}}),
      MakeSite({9, -21.6f}, kLowerSquare, {{5.6f, -33}, {8.2f, -30}}),
      MakeSite({-19.5f, -37}, kLowerSquare, {{-7, -38}, {-10.4f, -40.6f}, {-13.4f, -43}, {-16.8f, -43.7f}}),
      MakeSite({-22.5f, -20.2f}, kLowerSquare, {{-5.6f, -33}, {-9.6f, -30.2f}, {-14, -28}, {-19.6f, -27.4f}}),
      MakeSite({19.5f, -37}, kLowerSquare, {{7, -38}, {10.4f, -40.6f}, {13.4f, -43}, {16.8f, -43.7f}}),
  };
  // clang-format on
  return sites.at(static_cast<std::size_t>(index));
}

Route RoadAbove(int square) {
  switch (square) {
    case kLowerSquare:
      // Both ends lie on paving, so the road meets the squares without a gap: the lower square
      // reaches up to -29.4, the home square down to -8.5.
      return {{0, -33}, {0.6f, -27}, {-0.5f, -20}, {0.5f, -13}, {0, -8}, {0, -3.5f}};
    case kHomeSquare:
      return {{0, 4}, {0.2f, 9}, {-0.4f, 15}, {0.4f, 21}, {0, 25}, {0, 31}, {0, 36.5f}};
    default:
      return {};
  }
}

}  // namespace tovalin::map
