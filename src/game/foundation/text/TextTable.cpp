/*
 * Turns lang.csv into one map of texts per language, throwing on malformed rows. `kTextTable`
 * pairs the packed file with `Convert`, which builds the table from that source.
 */
#include "game/foundation/text/TextTable.h"

#include <stdexcept>

#include "base/Csv.h"
#include "game/foundation/text/Language.h"

namespace tovalin {
namespace {

constexpr std::string_view kSource = "/Resources/lang.csv";

[[noreturn]] void Refuse(const std::string& why) {
  throw std::runtime_error(std::string(kSource) + ": " + why);
}

std::string WithLineBreaks(std::string text) {
  // Replaces the two characters `\` and `n` with one line break, going on from the last match.
  for (std::size_t at = 0; (at = text.find("\\n", at)) != text.npos;) text.replace(at, 2, "\n");
  return text;
}

TextTable Convert(const SaveStore& sources) {
  const std::optional<std::string> csv = sources.ReadSource(kSource);
  if (!csv) Refuse("cannot be read");
  return ParseTextTable(*csv);
}

}  // namespace

TextTable ParseTextTable(std::string_view csv) {
  // Each language starts with this key, so a row that repeats it is refused as a duplicate.
  TextTable table(Language::kCount, {{"emptyString", ""}});
  const std::vector<CsvRow> rows = ParseCsv(csv);
  // Row 0 is skipped as the heading.
  for (std::size_t i = 1; i < rows.size(); ++i) {
    const std::string& key = rows[i].front();
    // A key and thirteen texts make 14 cells. Checking first keeps the indexing below in range.
    if (rows[i].size() != 1 + table.size()) Refuse('"' + key + "\" does not have thirteen texts");
    if (table.front().contains(key)) Refuse('"' + key + "\" stands twice");
    for (int language = 0; language < Language::kCount; ++language) {
      table[language][key] = WithLineBreaks(rows[i][1 + language]);
    }
  }
  return table;
}

const PackedTable<TextTable> kTextTable{{"A/lang.bytes", "lang"}, Convert};

}  // namespace tovalin
