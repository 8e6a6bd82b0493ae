#pragma once

#include <string>
#include <vector>

#include "base/Rect.h"

namespace tovalin {

class Object;

// What a player can see and touch now, in scene order: the canvas, then the world. Whatever is off
// the screen, clipped away or covered is left out. Rectangles and points are screen pixels from the
// bottom left.
struct Survey {
  // A control, a scroll list with a name, or a tappable collider.
  struct Target {
    Object* object;
    std::string name;  // The object's path.
    Rect rect;         // The part that is on the screen and not clipped.
    Vec2 point;        // Where a tap reaches it.
    bool enabled;
    bool isCollider;
  };
  struct Text {
    std::string text;
    Rect rect;
    bool overflow;
    int missingGlyphs;
  };

  static Survey Take();

  std::vector<Target> targets;
  std::vector<Text> labels;
};

}  // namespace tovalin
