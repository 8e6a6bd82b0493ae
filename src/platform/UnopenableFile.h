#pragma once

#include <stdexcept>
#include <string>

namespace tovalin {

// Progress that is there but cannot be opened: no permission, a failing disk, a folder in the
// file's place. Such a file is not a new player's missing one, so whoever meets it in every copy
// stops rather than start from the defaults and later write over it. The message names the file
// and the reason in one line.
class UnopenableFile : public std::runtime_error {
 public:
  UnopenableFile(const std::string& path, const std::string& reason)
      : std::runtime_error("cannot open the progress in " + path + ": " + reason),
        path_(path),
        reason_(reason) {}

  const std::string& path() const { return path_; }
  const std::string& reason() const { return reason_; }

 private:
  std::string path_;
  std::string reason_;
};

}  // namespace tovalin
