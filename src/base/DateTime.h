#pragma once

#include <compare>
#include <cstdint>
#include <optional>

namespace tovalin {

// A length of wall-clock time, in milliseconds; it may be negative.
class TimeSpan {
 public:
  constexpr TimeSpan() = default;
  static constexpr TimeSpan Milliseconds(std::int64_t count) { return TimeSpan(count); }
  static constexpr TimeSpan Seconds(double count) {
    return TimeSpan(static_cast<std::int64_t>(count * 1000 + (count < 0 ? -0.5 : 0.5)));
  }
  static constexpr TimeSpan Minutes(double count) { return Seconds(count * 60); }
  static constexpr TimeSpan Hours(double count) { return Minutes(count * 60); }
  static constexpr TimeSpan Days(double count) { return Hours(count * 24); }

  constexpr std::int64_t TotalMilliseconds() const { return milliseconds_; }
  constexpr double TotalSeconds() const { return static_cast<double>(milliseconds_) / 1000; }
  constexpr double TotalMinutes() const { return TotalSeconds() / 60; }
  constexpr double TotalHours() const { return TotalMinutes() / 60; }
  constexpr double TotalDays() const { return TotalHours() / 24; }

  constexpr TimeSpan operator+(TimeSpan t) const {
    return TimeSpan(milliseconds_ + t.milliseconds_);
  }
  constexpr TimeSpan operator-(TimeSpan t) const {
    return TimeSpan(milliseconds_ - t.milliseconds_);
  }
  constexpr auto operator<=>(const TimeSpan&) const = default;  // NOLINT(modernize-use-nullptr)

 private:
  constexpr explicit TimeSpan(std::int64_t milliseconds) : milliseconds_(milliseconds) {}

  std::int64_t milliseconds_ = 0;
};

// A moment as a calendar and a clock show it.
struct CivilTime {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;

  bool operator==(const CivilTime&) const = default;
};

// A moment on the wall clock. It knows no time zone; stored ones are UTC.
class DateTime {
 public:
  constexpr DateTime() = default;
  constexpr explicit DateTime(TimeSpan sinceEpoch) : sinceEpoch_(sinceEpoch) {}

  // None when the calendar of the years 1 to 9999 has no such moment.
  static std::optional<DateTime> From(const CivilTime& time);

  CivilTime Civil() const;

  constexpr DateTime operator+(TimeSpan span) const { return DateTime(sinceEpoch_ + span); }
  constexpr DateTime operator-(TimeSpan span) const { return DateTime(sinceEpoch_ - span); }
  constexpr TimeSpan operator-(DateTime other) const { return sinceEpoch_ - other.sinceEpoch_; }
  constexpr auto operator<=>(const DateTime&) const = default;  // NOLINT(modernize-use-nullptr)

 private:
  TimeSpan sinceEpoch_;
};

}  // namespace tovalin
