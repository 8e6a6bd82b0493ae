/*
 * Declares a save store that seals each value for its key and path under a password and keeps it
 * in a file through Disk. The settings choose the folder, and resources are loaded from the assets
 * instead.
 */
#pragma once

#include "platform/SaveStore.h"

namespace tovalin {

class Assets;
class Disk;

// Sealed files below one folder; the backup copy of each lies beside it, with ".bak" added.
class FileSaveStore : public SaveStore {
 public:
  // The disk and the assets are held by reference and must outlive the store.
  FileSaveStore(Disk& disk, std::string folder, const Assets& assets)
      : disk_(disk), folder_(std::move(folder)), assets_(assets) {}

  bool Save(std::string_view key, std::string_view value, std::string_view path,
            const FileSettings& settings) override;
  std::optional<std::string> Load(std::string_view key, std::string_view path,
                                  const FileSettings& settings) const override;
  bool CreateBackup(std::string_view key, std::string_view path,
                    const FileSettings& settings) override;
  // Gives the backup's value and moves the backup into the file's place, which leaves no backup.
  std::optional<std::string> RestoreBackup(std::string_view key, std::string_view path,
                                           const FileSettings& settings) override;
  std::optional<std::string> ReadSource(std::string_view path) const override;
  void ClearScratch() override;
  bool AppendPlain(std::string_view path, std::string_view bytes,
                   std::string_view opening) override;

 private:
  std::string FileOf(std::string_view path, const FileSettings& settings) const;

  Disk& disk_;
  std::string folder_;
  const Assets& assets_;
};

}  // namespace tovalin
