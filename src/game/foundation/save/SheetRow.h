#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Csv.h"
#include "base/Parse.h"

namespace tovalin {

class SaveStore;

// One row of a table's source. Asking for a cell that is missing or malformed throws an error that
// names the place.
class SheetRow {
 public:
  // The rows between the header and the closing row.
  static std::vector<SheetRow> ReadAll(const SaveStore& sources, const std::string& path);

  const std::string& Text(std::size_t column) const;
  bool Flag(std::size_t column) const;

  template <class T>
  std::optional<T> TryNumber(std::size_t column) const {
    return column < cells_.size() ? ParseNumber<T>(cells_[column]) : std::nullopt;
  }

  template <class T = int>
  T Number(std::size_t column) const {
    const std::optional<T> number = TryNumber<T>(column);
    if (!number) Fail(column);
    return *number;
  }

  int index() const { return index_; }  // From 0, the header aside.

 private:
  SheetRow(std::string path, int index, CsvRow cells);

  [[noreturn]] void Fail(std::size_t column) const;

  std::string path_;
  int index_;
  CsvRow cells_;
};

}  // namespace tovalin
