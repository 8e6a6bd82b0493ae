/*
 * Keeps each value as a sealed file and hands it back after unsealing it with the same password,
 * key and path. FromRoot shapes both the place on the disk and the label in the seal, so the two
 * stay in step. Backups are copies of the sealed bytes, checked before they are made and again
 * before they are put back. Plain appends and source reads go past the sealing.
 */
#include "desktop/storage/FileSaveStore.h"

#include <filesystem>

#include "base/Log.h"
#include "desktop/storage/Cipher.h"
#include "desktop/storage/Disk.h"
#include "platform/Assets.h"
#include "platform/UnopenableFile.h"

namespace tovalin {
namespace {

constexpr const char* kBackupSuffix = ".bak";
constexpr const char* kScratchFolder = "scratch";

// The path from the root of the data folder or of the assets.
std::string FromRoot(std::string_view path, const FileSettings& settings = {}) {
  // "/a.sav" and "a.sav" mean the same file and get the same label.
  if (path.starts_with('/')) path.remove_prefix(1);
  switch (settings.location) {
    case FileSettings::Location::Resources:
      return "Resources/" + std::string(path);
    case FileSettings::Location::Scratch:
      return kScratchFolder + ('/' + std::string(path));
    case FileSettings::Location::DataFolder:
      break;
  }
  return std::string(path);
}

// A file is sealed for its key and its own path, so that a sound file of another name, even of the
// same family, does not pass for it. Its backup copy keeps the seal of the file.
std::string LabelOf(std::string_view key, std::string_view path, const FileSettings& settings) {
  // Key "run" and path "/a.sav" in Scratch give "run", a line break and "scratch/a.sav", so a
  // scratch file does not pass for one of the data folder either.
  return std::string(key) + '\n' + FromRoot(path, settings);
}

std::optional<std::string> ValueIn(const std::optional<std::string>& file, std::string_view key,
                                   std::string_view path, const FileSettings& settings) {
  return file ? Unseal(*file, settings.password, LabelOf(key, path, settings)) : std::nullopt;
}

}  // namespace

bool FileSaveStore::Save(std::string_view key, std::string_view value, std::string_view path,
                         const FileSettings& settings) {
  return disk_.Replace(FileOf(path, settings),
                       Seal(value, settings.password, LabelOf(key, path, settings)));
}

std::optional<std::string> FileSaveStore::Load(std::string_view key, std::string_view path,
                                               const FileSettings& settings) const {
  if (settings.location == FileSettings::Location::Resources) {
    return ValueIn(assets_.Read(FromRoot(path, settings)), key, path, settings);
  }
  // UnopenableFile, which CreateBackup catches, is let through to the caller here and in
  // RestoreBackup.
  return ValueIn(disk_.ReadSaved(FileOf(path, settings)), key, path, settings);
}

bool FileSaveStore::CreateBackup(std::string_view key, std::string_view path,
                                 const FileSettings& settings) {
  const std::string file = FileOf(path, settings);
  std::optional<std::string> sealed;
  try {
    sealed = disk_.ReadSaved(file);
  } catch (const UnopenableFile& error) {
    WriteLog(LogLevel::Error, error.what());
    return false;
  }
  // Unsealing first keeps a damaged file from replacing a good backup. The bytes are copied still
  // sealed, since RestoreBackup opens them with the label of the file, without ".bak".
  return ValueIn(sealed, key, path, settings) && disk_.Replace(file + kBackupSuffix, *sealed);
}

std::optional<std::string> FileSaveStore::RestoreBackup(std::string_view key, std::string_view path,
                                                        const FileSettings& settings) {
  const std::string file = FileOf(path, settings);
  std::optional<std::string> value =
      ValueIn(disk_.ReadSaved(file + kBackupSuffix), key, path, settings);
  // The backup takes the file's place once it has proved to open; otherwise both stay as they
  // were. The move uses it up, so there is none until CreateBackup runs again.
  if (value) disk_.Move(file + kBackupSuffix, file);
  return value;
}

std::optional<std::string> FileSaveStore::ReadSource(std::string_view path) const {
  return assets_.Read(FromRoot(path));
}

void FileSaveStore::ClearScratch() {
  std::error_code error;
  // With an error code nothing is thrown, and a folder that is not there counts as cleared.
  std::filesystem::remove_all(folder_ + '/' + kScratchFolder, error);
}

bool FileSaveStore::AppendPlain(std::string_view path, std::string_view bytes,
                                std::string_view opening) {
  const std::string file = folder_ + '/' + FromRoot(path);
  std::error_code error;
  // Existence is tested first, since file_size reports an error as a huge number and not as zero.
  const bool isEmpty =
      !std::filesystem::exists(file, error) || std::filesystem::file_size(file, error) == 0;
  // Both arms become a view; the joined string lives until Append has returned.
  return disk_.Append(file, isEmpty ? std::string(opening) + std::string(bytes) : bytes);
}

std::string FileSaveStore::FileOf(std::string_view path, const FileSettings& settings) const {
  return folder_ + '/' + FromRoot(path, settings);
}

}  // namespace tovalin
