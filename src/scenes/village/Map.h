#pragma once

#include <initializer_list>

#include "base/Rect.h"
#include "game/village/squares/Route.h"

// Where everything in the village stands, in world units. Three squares lie one above the other,
// joined by a road; lanes lead from each square to five facilities.
namespace tovalin::map {

// What the camera may show.
inline constexpr Rect kBounds{{-32, -55}, {32, 72}};

// A facility is drawn round its own origin, inside its plot, and is entered at its gate.
inline constexpr Rect kPlot{{-6, -4.5f}, {6, 7.5f}};
inline constexpr Vec2 kGate{0, -5.5f};

struct Site {
  Vec2 position;
  int square;
  Route approach;  // From the square to the gate, which is its last waypoint.

  // The approach, then these waypoints, which are relative to the facility.
  Route RouteIn(std::initializer_list<Vec2> inside) const;
  // These waypoints, which are relative to the facility, then the approach backwards.
  Route RouteOut(std::initializer_list<Vec2> inside) const;
};

// By build index.
const Site& FacilitySite(int index);

struct Square {
  int number;
  const char* name;
  Vec2 center;
  Vec2 radius;  // Of the paving.
  Rect wanderArea;
};

inline constexpr Square kSquares[] = {
    {kHomeSquare, "home-square", {0, -0.5f}, {13, 8}, {{-8.5f, -3.5f}, {8.5f, 4}}},
    {kUpperSquare, "upper-square", {0, 39.5f}, {13, 7.6f}, {{-8.5f, 36.5f}, {8.5f, 43.5f}}},
    {kLowerSquare, "lower-square", {0, -36}, {11, 6.6f}, {{-7.5f, -39.5f}, {7.5f, -32.5f}}},
};

// The road up from this square to the next; empty for the upper square.
Route RoadAbove(int square);

// The post yard, across the road from the pool: where cats and letters arrive.
inline constexpr Vec2 kPostOffice{9.4f, 16.6f};
inline constexpr Vec2 kFreeLetter{0.9f, 12.6f};
inline constexpr Vec2 kAdLetter{4.3f, 13.1f};
inline constexpr Vec2 kPackageLetter{11.6f, 12.6f};
inline constexpr Vec2 kOutingBox{4.9f, 7.4f};
inline constexpr Vec2 kOutingBoxEntrance{3.4f, 4.4f};
inline constexpr Vec2 kArrivalBasket{-3.9f, 6.2f};
inline constexpr Vec2 kArrivalLanding{-1.2f, 3.2f};

inline constexpr Vec2 kWashingCorner{14.4f, -11.2f};
inline constexpr Vec2 kSquirrel{24, -20.8f};

// The title is shown over the first point; the first tap flies the camera to the second.
inline constexpr Vec2 kTitleView{0, 24};
inline constexpr Vec2 kStartView{-2, 7};

}  // namespace tovalin::map
