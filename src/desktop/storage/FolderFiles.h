#pragma once

#include <string>

#include "platform/DataFiles.h"

namespace tovalin {

class Disk;

// The developer tools' files, in one folder of the data folder.
class FolderFiles : public DataFiles {
 public:
  FolderFiles(Disk& disk, std::string folder) : disk_(disk), folder_(std::move(folder)) {}

  bool Exists(std::string_view name) const override;
  std::optional<std::string> Read(std::string_view name) const override;
  bool Create(std::string_view name, std::string_view bytes) override;

 private:
  // None for a name that would lead out of the folder.
  std::optional<std::string> PathOf(std::string_view name) const;

  Disk& disk_;
  std::string folder_;
};

}  // namespace tovalin
