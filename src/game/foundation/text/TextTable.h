#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/save/PackedTable.h"

namespace tovalin {

// For each language number, the texts by key.
using TextTable = std::vector<std::map<std::string, std::string, std::less<>>>;

// From the rows of lang.csv, where "\n" stands for a line break. Throws on a key that stands twice
// and on a row without its thirteen texts.
TextTable ParseTextTable(std::string_view csv);

extern const PackedTable<TextTable> kTextTable;

}  // namespace tovalin
