#pragma once

#include "desktop/storage/KeyValues.h"
#include "platform/Preferences.h"

namespace tovalin {

class Disk;

// Preferences in one file, with a backup copy beside it that is read when the file is unsound.
class FilePreferences : public Preferences {
 public:
  // Throws `UnopenableFile` when the file cannot be opened, since no flush could then keep
  // anything, or when the backup cannot be opened and the file is unsound.
  FilePreferences(Disk& disk, std::string path);

  bool Has(std::string_view key) const override { return values_.contains(key); }
  std::optional<bool> GetBool(std::string_view key) const override;
  std::optional<std::int64_t> GetInt(std::string_view key) const override;
  std::optional<std::string> GetText(std::string_view key) const override;

  void SetBool(std::string_view key, bool value) override;
  void SetInt(std::string_view key, std::int64_t value) override;
  void SetText(std::string_view key, std::string_view value) override;
  void Delete(std::string_view key) override;
  bool Flush() override;

 private:
  Disk& disk_;
  std::string path_;
  std::string backupPath_;
  KeyValues values_;
  std::optional<KeyValues> flushed_;  // What both copies are known to hold.
};

}  // namespace tovalin
