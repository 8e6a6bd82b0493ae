#pragma once

#include "base/DateTime.h"

namespace tovalin {

// The device's clocks. The game reads them through the runtime's `Clock`.
class SystemClock {
 public:
  virtual ~SystemClock() = default;

  // Seconds since launch. Never turns back, and goes on while the game is paused.
  virtual double RealSeconds() const = 0;

  virtual DateTime UtcNow() const = 0;
  virtual DateTime LocalNow() const = 0;
};

}  // namespace tovalin
