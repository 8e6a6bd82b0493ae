#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tovalin {

// Plain files that developer tools read and write in the app's own data folder, by a name such as
// "subset.txt". The progress of the game is never kept here.
class DataFiles {
 public:
  virtual ~DataFiles() = default;

  virtual bool Exists(std::string_view name) const = 0;
  // None when there is no such file or it cannot be read.
  virtual std::optional<std::string> Read(std::string_view name) const = 0;
  // Makes a new file with these bytes. Refuses, writing nothing, when it exists already.
  virtual bool Create(std::string_view name, std::string_view bytes) = 0;
};

}  // namespace tovalin
