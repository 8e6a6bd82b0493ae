#pragma once

#include <optional>
#include <string>
#include <string_view>
#include "base/DateTime.h"

namespace tovalin {

// The stored form of a moment: year to second without leading zeros, as in "2024/1/5/7/8/9".
std::string ToDateText(DateTime moment);

// None unless the first six parts of the text name a moment.
std::optional<DateTime> ParseDateText(std::string_view text);

}  // namespace tovalin
