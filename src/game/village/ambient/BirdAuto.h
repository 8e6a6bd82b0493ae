#pragma once

#include <array>
#include <vector>

#include "base/Rect.h"
#include "engine/Component.h"

namespace tovalin {

// A flock that crosses the sky from one area to another, each time at new heights.
class BirdAuto : public Component {
 public:
  void BirdMoveStart();

  std::vector<Object*> birdList;  // The leader first; the others trail to its right.
  std::array<Rect, 2> routeList;  // Where a flight starts and where it ends.
  Rect routeY;                    // The band of heights.
  float speed = 10;
  bool moving = false;

 private:
  void OnStart() override { BirdMoveStart(); }
  void OnFrame() override;

  std::vector<Vec2> routeEnd_;

  REFERENCES(birdList);
};

}  // namespace tovalin
