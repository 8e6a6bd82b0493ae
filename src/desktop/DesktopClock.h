#pragma once

#include "platform/SystemClock.h"

namespace tovalin {

// The machine's own clocks. Real time counts the hours that the machine spends suspended.
class DesktopClock : public SystemClock {
 public:
  DesktopClock();

  double RealSeconds() const override;
  DateTime UtcNow() const override;
  DateTime LocalNow() const override;

 private:
  double launch_;
};

}  // namespace tovalin
