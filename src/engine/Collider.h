#pragma once

#include "base/Rect.h"
#include "engine/Component.h"

namespace tovalin {

// An area of the world that taps can find by its object's tag, or that marks out some ground.
class Collider : public Component {
 public:
  static constexpr unsigned kTappable = 1;
  static constexpr unsigned kGround = 2;

  // `area` is in the object's own coordinates.
  explicit Collider(Rect area, unsigned layer = kTappable) : area(area), layer(layer) {}

  // In the world. Both work on an inactive object too.
  Rect Bounds() const;
  bool Contains(Vec2 point) const;

  Rect area;
  unsigned layer;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace tovalin
