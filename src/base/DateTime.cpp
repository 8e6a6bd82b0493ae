/*
 * Converts between calendar fields and milliseconds since the start of 1970, using the chrono
 * calendar; no time zone enters either way.
 */
#include "base/DateTime.h"

#include <chrono>

namespace tovalin {

namespace chrono = std::chrono;

std::optional<DateTime> DateTime::From(const CivilTime& time) {
  const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
  // Checked before the date is built: chrono's month and day are only specified up to 255, so ok()
  // alone could not be relied on to refuse a larger number.
  if (!within(time.year, 1, 9999) || !within(time.month, 1, 12) || !within(time.day, 1, 31) ||
      !within(time.hour, 0, 23) || !within(time.minute, 0, 59) || !within(time.second, 0, 59)) {
    return std::nullopt;
  }
  const chrono::year_month_day date = chrono::year(time.year) / time.month / time.day;
  // Refuses a day that its month lacks, such as 30 February, which passes the ranges above.
  if (!date.ok()) return std::nullopt;

  const chrono::milliseconds sinceEpoch = chrono::sys_days(date).time_since_epoch() +
                                          chrono::hours(time.hour) + chrono::minutes(time.minute) +
                                          chrono::seconds(time.second);
  return DateTime(TimeSpan::Milliseconds(sinceEpoch.count()));
}

CivilTime DateTime::Civil() const {
  const chrono::sys_time<chrono::milliseconds> moment{
      chrono::milliseconds(sinceEpoch_.TotalMilliseconds())};
  // Rounds down, not towards zero, so that -1 ms falls on 31 December 1969 and the clock part is
  // never negative.
  const chrono::sys_days midnight = chrono::floor<chrono::days>(moment);
  const chrono::year_month_day date(midnight);
  const chrono::hh_mm_ss clock(moment - midnight);
  return {.year = static_cast<int>(date.year()),
          .month = static_cast<int>(static_cast<unsigned>(date.month())),
          .day = static_cast<int>(static_cast<unsigned>(date.day())),
          .hour = static_cast<int>(clock.hours().count()),
          .minute = static_cast<int>(clock.minutes().count()),
          .second = static_cast<int>(clock.seconds().count())};
}

}  // namespace tovalin
