#pragma once

#include "base/Rect.h"
#include "engine/Component.h"

namespace tovalin {

// A small animal, drawn facing left, that keeps turning and moving towards a target of its own
// choosing. Its points are in the coordinates of its object's parent.
class Critter : public Component {
 public:
  Rect moveLimitBounds;
  Vec2 movement;
  float speed = 1;

 private:
  void OnFrame() override;
};

}  // namespace tovalin
