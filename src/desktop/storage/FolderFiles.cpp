/*
 * Reads and creates files by bare name in one folder. PathOf checks the name before the disk is
 * touched, so a refused name does not exist, reads as none and cannot be created.
 */
#include "desktop/storage/FolderFiles.h"

#include <filesystem>
#include <system_error>

#include "desktop/storage/Disk.h"

namespace tovalin {

std::optional<std::string> FolderFiles::PathOf(std::string_view name) const {
  if (name.empty() || name.find('/') != std::string_view::npos || name == "." || name == "..") {
    return std::nullopt;
  }
  return folder_ + '/' + std::string(name);
}

bool FolderFiles::Exists(std::string_view name) const {
  const std::optional<std::string> path = PathOf(name);
  std::error_code error;
  return path && std::filesystem::exists(*path, error);
}

std::optional<std::string> FolderFiles::Read(std::string_view name) const {
  const std::optional<std::string> path = PathOf(name);
  return path ? Disk::Read(*path) : std::nullopt;
}

bool FolderFiles::Create(std::string_view name, std::string_view bytes) {
  const std::optional<std::string> path = PathOf(name);
  // An existing file is left as it is, and the answer is false.
  return path && !Exists(name) && disk_.Replace(*path, bytes);
}

}  // namespace tovalin
