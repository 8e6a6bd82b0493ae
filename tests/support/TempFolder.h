#pragma once

#include <string>
#include <string_view>

namespace tovalin {

// An empty folder that is removed with all its contents.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }
  std::string File(std::string_view name) const { return path_ + '/' + std::string(name); }

  // A file that is not there reads as empty.
  std::string Read(std::string_view name) const;
  void Write(std::string_view name, std::string_view bytes) const;
  void Remove(std::string_view name) const;

 private:
  std::string path_;
};

// The folder of the built programs, and that of the tests' own files.
std::string ProgramFolder();
std::string TestFilesFolder();

}  // namespace tovalin
