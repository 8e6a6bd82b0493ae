/*
 * Finds the box on the same object, which must have one, and sets the dip that its next layout
 * adds.
 */
#include "engine/ui/Control.h"

#include "engine/ui/Box.h"

namespace tovalin {

Box& Control::box() const { return *object().Get<Box>(); }

void Control::Dip(bool down) {
  constexpr Vec2 kDip{0, -7};
  box().dip_ = down ? kDip : Vec2{};
}

}  // namespace tovalin
