#pragma once

#include "engine/Component.h"

namespace tovalin {

class Image;

// Progress, as a filled picture or as an object that slides in along a track. Both show the true
// share of the whole, not only empty or full.
class SlideBar : public Component {
 public:
  void SetBarProcessing(int cur, int max);
  void SetSpriteBar(float cur, float max);

  Image* percentBar = nullptr;
  Object* bar = nullptr;
  Vec2 pos;  // Where `bar` was last put, in the world.
};

}  // namespace tovalin
