/*
 * Finds the game's files relative to the executable: for /opt/game/bin/play the root is /opt/game.
 * Read asks Locate for the full path and gives nothing when there is no such file.
 */
#include "desktop/Installation.h"

#include <filesystem>
#include <stdexcept>

#include "desktop/storage/Disk.h"

namespace tovalin {

Installation::Installation()
    : root_(std::filesystem::canonical("/proc/self/exe").parent_path().parent_path()) {
  if (!std::filesystem::is_directory(root_ + "/assets")) {
    throw std::runtime_error("the game's assets are missing from " + root_);
  }
}

std::optional<std::string> Installation::Read(std::string_view path) const {
  const std::optional<std::string> file = Locate(path);
  return file ? Disk::Read(*file) : std::nullopt;
}

std::optional<std::string> Installation::Locate(std::string_view path) const {
  // The assets folder is searched first, so its file hides a generated one of the same path.
  for (const std::string& folder : {root_ + "/assets", GeneratedFolder()}) {
    std::string file = folder + '/' + std::string(path);
    if (std::error_code ignored; std::filesystem::is_regular_file(file, ignored)) return file;
  }
  return std::nullopt;
}

}  // namespace tovalin
