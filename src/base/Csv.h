#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tovalin {

using CsvRow = std::vector<std::string>;

// The rows of a comma-separated text. A quoted cell may hold commas, line breaks and doubled
// quotes. Empty lines are no rows, and a byte-order mark is dropped.
std::vector<CsvRow> ParseCsv(std::string_view text);

}  // namespace tovalin
