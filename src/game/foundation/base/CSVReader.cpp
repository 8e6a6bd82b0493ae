/*
 * Turns CSV text into records that map column names to typed values. Read loads an asset and
 * throws when it is missing, while Parse can be given any text. The first line names the columns,
 * and the later lines are split by the same quote rule before ValueOf picks a type for each field.
 */
#include "game/foundation/base/CSVReader.h"

#include <span>
#include <stdexcept>

#include "base/Format.h"
#include "base/Parse.h"
#include "engine/Component.h"
#include "platform/Assets.h"
#include "platform/Platform.h"

namespace tovalin {
namespace {

// A comma divides two fields when an even number of quotes follows it on the line.
std::vector<std::string_view> SplitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  auto quotesLeft = std::ranges::count(line, '"');
  std::size_t start = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    // From here quotesLeft counts the quotes after position i. In a,"b,c" the first comma has two
    // after it and divides; the second has one and stays in the field.
    if (line[i] == '"') --quotesLeft;
    if (line[i] != ',' || quotesLeft % 2 != 0) continue;
    fields.push_back(line.substr(start, i - start));
    start = i + 1;
  }
  // The last field has no comma behind it. An empty line therefore still gives one empty field,
  // which makes front() valid for the caller.
  fields.push_back(line.substr(start));
  return fields;
}

CSVReader::Value ValueOf(std::string_view field) {
  while (field.starts_with('"')) field.remove_prefix(1);
  while (field.ends_with('"')) field.remove_suffix(1);
  std::string text(field);
  std::erase(text, '\\');
  // The whole number is tried first, so "5" becomes an int and "2.5" a float. Quotes are gone by
  // now, so a quoted number becomes a number too.
  if (const auto whole = ParseNumber<int>(text)) return *whole;
  if (const auto fraction = ParseNumber<float>(text)) return *fraction;
  return text;
}

}  // namespace

std::vector<CSVReader::Record> CSVReader::Read(std::string_view file) {
  const std::string path = Format("Resources/{0}.csv", file);
  const std::optional<std::string> text = Component::platform().assets.Read(path);
  if (!text) throw std::runtime_error("missing asset " + path);
  return Parse(*text);
}

std::vector<CSVReader::Record> CSVReader::Parse(std::string_view text) {
  // A line end of two characters leaves an empty line, which is skipped like any other.
  std::string unified(text);
  std::ranges::replace(unified, '\r', '\n');
  // The lines and the fields cut from them are views into unified, which has to stay unchanged
  // while they are used.
  const std::vector<std::string_view> lines = Split(unified, '\n');
  const std::vector<std::string_view> columns = SplitFields(lines.front());

  std::vector<Record> records;
  for (const std::string_view line : std::span(lines).subspan(1)) {
    const std::vector<std::string_view> fields = SplitFields(line);
    // An empty first field drops the whole line, even when later fields hold values.
    if (fields.front().empty()) continue;
    Record& record = records.emplace_back();
    // The shorter side decides: a column without a field is left out of the record, and surplus
    // fields are ignored.
    for (std::size_t i = 0; i < std::min(columns.size(), fields.size()); ++i) {
      record[std::string(columns[i])] = ValueOf(fields[i]);
    }
  }
  return records;
}

}  // namespace tovalin
