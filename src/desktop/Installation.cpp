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
  const std::string name = '/' + std::string(path);
  if (std::optional<std::string> bytes = Disk::Read(root_ + "/assets" + name)) return bytes;
  return Disk::Read(GeneratedFolder() + name);
}

}  // namespace tovalin
