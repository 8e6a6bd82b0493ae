/*
 * Sets Critter a target one small step away and books the next hop, turning back at the edges of
 * the bounds.
 */
#include "game/village/ambient/PondBird.h"

#include "base/Random.h"
#include "engine/Object.h"

namespace tovalin {

void PondBird::MoveAutoWithJump() {
  constexpr float kSteps[] = {0.05f, 0.10f, 0.15f};
  const bool right = random().Range(0, 2) == 0;
  const float step = random().Pick(kSteps);
  const float leftEdge = moveLimitBounds.min.x;
  const float rightEdge = moveLimitBounds.max.x;

  movement = object().position;
  float& x = movement.x;
  if (right) {
    // With the edge at 1, a step of 0.15 from 0.95 stops at 1; the next one to the right goes back
    // to 0.85.
    x = x >= rightEdge ? x - step : std::min(x + step, rightEdge);
  } else {
    x = x <= leftEdge ? x + step : std::max(x - step, leftEdge);
  }
  After(random().Range(1, 5), [this] { MoveAutoWithJump(); });
}

}  // namespace tovalin
