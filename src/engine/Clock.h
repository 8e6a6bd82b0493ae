#pragma once

#include <cstdint>

#include "platform/SystemClock.h"

namespace tovalin {

// Game time follows the time scale and stands still while the game is paused; real time does not.
enum class TimeBase { Game, Real };

// The time as of this frame's beginning, in seconds since launch, and the wall clock.
class Clock {
 public:
  static constexpr double kLongestFrame = 1.0 / 3;
  static constexpr float kPhysicsStep = 0.02f;

  explicit Clock(const SystemClock& system) : system_(system), realTime_(system.RealSeconds()) {}

  double realTime() const { return realTime_; }
  double gameTime() const { return gameTime_; }
  double Now(TimeBase base) const { return base == TimeBase::Game ? gameTime_ : realTime_; }

  // The length of this frame, at most `kLongestFrame`.
  float delta() const { return delta_; }
  float realDelta() const { return realDelta_; }
  float Delta(TimeBase base) const { return base == TimeBase::Game ? delta_ : realDelta_; }

  std::int64_t frameCount() const { return frameCount_; }

  DateTime UtcNow() const { return system_.UtcNow(); }
  DateTime LocalNow() const { return system_.LocalNow(); }

  float timeScale = 1;

 private:
  friend class Runtime;

  void BeginFrame();
  void SkipPause() { realTime_ = system_.RealSeconds(); }
  bool TakePhysicsStep();

  const SystemClock& system_;
  double realTime_;
  double gameTime_ = 0;
  double physicsTime_ = 0;
  float delta_ = 0;
  float realDelta_ = 0;
  std::int64_t frameCount_ = 0;
};

}  // namespace tovalin
