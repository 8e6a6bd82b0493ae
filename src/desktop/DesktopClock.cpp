/*
 * Reads the Linux system clocks: the boot-time clock, less its value at construction, gives the
 * seconds since launch, and the wall clock gives UTC.
 */
#include "desktop/DesktopClock.h"

#include <ctime>

namespace tovalin {
namespace {

double Seconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

}  // namespace

DesktopClock::DesktopClock() : launch_(Seconds(CLOCK_BOOTTIME)) {}

double DesktopClock::RealSeconds() const { return Seconds(CLOCK_BOOTTIME) - launch_; }

DateTime DesktopClock::UtcNow() const {
  return DateTime(TimeSpan::Seconds(Seconds(CLOCK_REALTIME)));
}

DateTime DesktopClock::LocalNow() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The offset is the one in force now, daylight saving included: nine hours ahead of UTC adds
  // 32400 seconds.
  return UtcNow() + TimeSpan::Seconds(static_cast<double>(local.tm_gmtoff));
}

}  // namespace tovalin
