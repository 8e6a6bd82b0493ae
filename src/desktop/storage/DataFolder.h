#pragma once

#include <string>
#include <string_view>

namespace tovalin {

// The folder that holds a player's progress, locked against other games for as long as this lives.
class DataFolder {
 public:
  // Makes the folder if need be. Throws when it cannot be written or another game has it.
  explicit DataFolder(std::string path);
  ~DataFolder();
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  // "tovalin" in the user's data home.
  static std::string DefaultPath();

  const std::string& path() const { return path_; }
  std::string File(std::string_view name) const { return path_ + '/' + std::string(name); }

 private:
  std::string path_;
  int lock_ = -1;
};

}  // namespace tovalin
