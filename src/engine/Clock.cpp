/*
 * Advances real, game and physics time from the system clock.
 */
#include "engine/Clock.h"

#include <algorithm>

namespace tovalin {

void Clock::BeginFrame() {
  const double now = system_.RealSeconds();
  const double passed = std::min(now - realTime_, kLongestFrame);
  // Moves on by the whole gap even when the frame was capped: of a 2 second hitch, a third of a
  // second counts and the rest is dropped.
  realTime_ = now;
  gameTime_ += passed * timeScale;
  realDelta_ = static_cast<float>(passed);
  delta_ = realDelta_ * timeScale;
  ++frameCount_;
}

bool Clock::TakePhysicsStep() {
  // At game time 0.05 two steps are taken; the third would end at 0.06 and waits.
  if (physicsTime_ + kPhysicsStep > gameTime_) return false;
  physicsTime_ += kPhysicsStep;
  return true;
}

}  // namespace tovalin
