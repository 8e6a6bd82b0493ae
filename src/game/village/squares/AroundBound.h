#pragma once

#include "base/Rect.h"
#include "engine/Component.h"

namespace tovalin {

// The part of a square in which cats wander.
class AroundBound : public Component {
 public:
  explicit AroundBound(Rect area) : aroundBound(area) {}

  // A wander area keeps its size however the village grows.
  void ExpandBound(int /*num*/) {}

  Rect aroundBound;
};

}  // namespace tovalin
