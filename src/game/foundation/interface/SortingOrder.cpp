/*
 * Turns an object's height into a draw order, which grows as its foot gets lower.
 */
#include "game/foundation/interface/SortingOrder.h"

#include "engine/Object.h"
#include "engine/draw/Sprite.h"

namespace tovalin {

void SortingOrder::ReSortingOrder() {
  constexpr float kOrdersPerUnit = -100;
  // At height 2.5 with `y` at -0.5 this is -250 + 50 = -200. Each product drops its fraction on
  // its own.
  const int order =
      static_cast<int>(kOrdersPerUnit * WorldPosition().y) + static_cast<int>(kOrdersPerUnit * y);
  // A group takes precedence, and the object's own drawable is then left as it is.
  if (auto* group = object().Get<SortingGroup>()) {
    group->order = order;
  } else if (auto* drawable = object().Get<Drawable>()) {
    drawable->order = order;
  }
}

Sprite* SortingOrder::GetSpriteRenderer() const { return object().Get<Sprite>(); }

}  // namespace tovalin
