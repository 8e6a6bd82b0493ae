/*
 * Eats the text from the front: each helper shortens the view it is given, so ParseCsv goes on
 * where TakeCell stopped.
 */
#include "base/Csv.h"

namespace tovalin {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool Skip(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

std::string_view TakeUntil(std::string_view& text, std::string_view stops) {
  const std::string_view taken = text.substr(0, text.find_first_of(stops));
  text.remove_prefix(taken.size());
  return taken;
}

std::string TakeCell(std::string_view& text) {
  std::string cell;
  // In "a""b" the second quote closes the first stretch; the third is added to the cell and then
  // opens the next stretch, giving a"b.
  while (Skip(text, "\"")) {
    cell += TakeUntil(text, "\"");
    Skip(text, "\"");
    if (text.starts_with('"')) cell += '"';
  }
  return cell += TakeUntil(text, ",\r\n");
}

}  // namespace

std::vector<CsvRow> ParseCsv(std::string_view text) {
  Skip(text, kByteOrderMark);
  std::vector<CsvRow> rows;
  while (!text.empty()) {
    if (Skip(text, "\n") || Skip(text, "\r")) continue;
    CsvRow& row = rows.emplace_back();
    do {
      row.push_back(TakeCell(text));
    } while (Skip(text, ","));
  }
  return rows;
}

}  // namespace tovalin
