#pragma once

#include "desktop/storage/KeyValues.h"
#include "platform/ProtectedStorage.h"

namespace tovalin {

class Disk;

// Stands in for a phone's key store: credentials in an encrypted file, under a random key in a
// second file. Only their owner can read the two, which keeps out other users but not the owner's
// programs.
class FileProtectedStorage : public ProtectedStorage {
 public:
  FileProtectedStorage(Disk& disk, std::string path);

  std::optional<std::string> Get(std::string_view key) const override;
  bool Set(std::string_view key, std::string_view secret) override;
  bool Delete(std::string_view key) override;

 private:
  // A file that cannot be opened counts as missing, and from then on nothing is stored, so that
  // neither file is written over.
  std::optional<std::string> ReadIfOpens(const std::string& path);
  bool Store(KeyValues secrets);

  Disk& disk_;
  std::string path_;
  std::string keyPath_;
  std::optional<std::string> fileKey_;
  KeyValues secrets_;
  bool unopenable_ = false;
};

}  // namespace tovalin
