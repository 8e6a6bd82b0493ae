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
  bool Store(KeyValues secrets);

  Disk& disk_;
  std::string path_;
  std::string keyPath_;
  std::optional<std::string> fileKey_;
  KeyValues secrets_;
};

}  // namespace tovalin
