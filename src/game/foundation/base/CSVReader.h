#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tovalin {

// Reads a table loosely, into records by column name. Unlike `ParseCsv` it guesses the cells'
// types, drops backslashes, and knows neither doubled quotes nor cells of several lines.
struct CSVReader {
  using Value = std::variant<int, float, std::string>;
  using Record = std::map<std::string, Value>;

  // `file` is the name of a text among the resources, such as "CatNeed". Throws when there is none.
  static std::vector<Record> Read(std::string_view file);

  // Lines whose first cell is empty are skipped.
  static std::vector<Record> Parse(std::string_view text);
};

}  // namespace tovalin
