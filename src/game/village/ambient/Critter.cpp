/*
 * Turns the body towards `movement` and steps closer each frame, without overshooting.
 */
#include "game/village/ambient/Critter.h"

#include "engine/Clock.h"
#include "engine/Object.h"

namespace tovalin {

void Critter::OnFrame() {
  Object& body = object();
  // With equal x the difference is 0, which would always turn the animal left.
  if (movement.x != body.position.x) {
    body.scale.x = std::copysign(body.scale.x, body.position.x - movement.x);
  }
  body.position = MoveTowards(body.position, movement, speed * clock().delta());
}

}  // namespace tovalin
