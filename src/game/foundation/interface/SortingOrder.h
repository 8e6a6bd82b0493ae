#pragma once

#include "engine/Component.h"

namespace tovalin {

class Sprite;

// Draws something that stands in the village in front of whatever stands further up.
class SortingOrder : public Component {
 public:
  // After it has moved.
  void ReSortingOrder();
  Sprite* GetSpriteRenderer() const;

  float y = 0;  // From the object up to its foot.

 private:
  void OnStart() override { ReSortingOrder(); }
};

}  // namespace tovalin
