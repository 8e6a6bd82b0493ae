/*
 * Keeps drawing targets for Critter to swim to; each MoveAuto books the next, whether or not the
 * last target was reached.
 */
#include "game/village/ambient/DoctorFish.h"

#include "base/Random.h"

namespace tovalin {

void DoctorFish::OnCreate() {
  speed = fishID == 0 ? 1 : 0.5f;
  MoveAuto();
}

void DoctorFish::MoveAuto() {
  movement = random().PointIn(moveLimitBounds);
  After(random().Range(0.0f, fishID == 0 ? 2.5f : 5.0f), [this] { MoveAuto(); });
}

}  // namespace tovalin
