#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "desktop/storage/Disk.h"

namespace tovalin {

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "tovalin-test-XXXXXX") {
  if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::Read(std::string_view name) const {
  return Disk::Read(File(name)).value_or("");
}

void TempFolder::Write(std::string_view name, std::string_view bytes) const {
  if (!Disk().Replace(File(name), bytes)) throw std::runtime_error("cannot write " + File(name));
}

void TempFolder::Remove(std::string_view name) const { std::filesystem::remove_all(File(name)); }

std::string ProgramFolder() { return std::filesystem::canonical("/proc/self/exe").parent_path(); }

std::string TestFilesFolder() { return ProgramFolder() + "/../test-files"; }

}  // namespace tovalin
