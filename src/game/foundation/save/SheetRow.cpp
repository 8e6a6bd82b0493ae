/*
 * Splits a CSV source into rows that know their place, so that a bad cell can be reported by file,
 * row and column.
 */
#include "game/foundation/save/SheetRow.h"

#include <stdexcept>
#include <utility>
#include "base/Format.h"
#include "platform/SaveStore.h"

namespace tovalin {

SheetRow::SheetRow(std::string path, int index, CsvRow cells)
    : path_(std::move(path)), index_(index), cells_(std::move(cells)) {}

std::vector<SheetRow> SheetRow::ReadAll(const SaveStore& sources, const std::string& path) {
  const std::optional<std::string> text = sources.ReadSource(path);
  if (!text) throw std::runtime_error("cannot read the table source " + path);
  std::vector<CsvRow> lines = ParseCsv(*text);
  std::vector<SheetRow> rows;
  // The first and last lines are left out: five lines give rows 0 to 2. The signed size makes an
  // empty source give no rows.
  for (int line = 1; line + 1 < std::ssize(lines); ++line) {
    rows.push_back({path, line - 1, std::move(lines[line])});
  }
  return rows;
}

const std::string& SheetRow::Text(std::size_t column) const {
  if (column >= cells_.size()) Fail(column);
  return cells_[column];
}

bool SheetRow::Flag(std::size_t column) const {
  const std::string& text = Text(column);
  // Other spellings, "True" or "1" among them, are errors and not false.
  if (text == "true" || text == "TRUE") return true;
  if (text == "false" || text == "FALSE") return false;
  Fail(column);
}

void SheetRow::Fail(std::size_t column) const {
  throw std::runtime_error(
      Format("{0}: cannot read row {1}, column {2}", path_, index_ + 2, column + 1));
}

}  // namespace tovalin
