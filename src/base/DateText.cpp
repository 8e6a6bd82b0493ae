/*
 * Turns a moment into six numbers joined by slashes and back, through CivilTime both ways.
 */
#include "base/DateText.h"

#include "base/Format.h"
#include "base/Parse.h"

namespace tovalin {

std::string ToDateText(DateTime moment) {
  const CivilTime t = moment.Civil();
  return Format("{0}/{1}/{2}/{3}/{4}/{5}", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

std::optional<DateTime> ParseDateText(std::string_view text) {
  const std::vector<std::string_view> parts = Split(text, '/');
  CivilTime t;
  auto part = parts.begin();
  for (int* field : {&t.year, &t.month, &t.day, &t.hour, &t.minute, &t.second}) {
    // The end is checked before the iterator is read, so a text of fewer than six parts gives
    // none.
    const auto number = part == parts.end() ? std::nullopt : ParseNumber<int>(*part++);
    if (!number) return std::nullopt;
    *field = *number;
  }
  return DateTime::From(t);
}

}  // namespace tovalin
