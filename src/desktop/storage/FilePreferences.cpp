/*
 * Keeps all values in memory: the constructor loads them from the first sound copy, the getters
 * and setters touch only that map, and Flush writes the whole map to the record and then to the
 * backup. Changes not flushed are lost.
 */
#include "desktop/storage/FilePreferences.h"

#include "base/Log.h"
#include "desktop/storage/Disk.h"
#include "platform/UnopenableFile.h"

namespace tovalin {
FilePreferences::FilePreferences(Disk& disk, std::string path)
    : disk_(disk), path_(std::move(path)), backupPath_(path_ + ".bak") {
  std::optional<UnopenableFile> unopenable;
  for (const std::string& copy : {path_, backupPath_}) {
    std::optional<std::string> text;
    try {
      text = disk_.ReadSaved(copy);
    } catch (const UnopenableFile& error) {
      // Every flush goes to the record first, so a run without it could keep nothing.
      if (copy == path_) throw;
      // Only the backup gets here. Its error waits until the loop ends, where it matters because
      // no copy was sound.
      if (!unopenable) unopenable = error;
    }
    if (!text) continue;
    if (std::optional<KeyValues> stored = DecodeKeyValues(*text)) {
      values_ = std::move(*stored);
      return;
    }
    WriteLog(LogLevel::Warning, copy + " is damaged and counts as missing");
  }
  // Not a new player's: starting from no values would write them over the record.
  if (unopenable) throw *unopenable;
}

std::optional<bool> FilePreferences::GetBool(std::string_view key) const {
  return Lookup<bool>(values_, key);
}

std::optional<std::int64_t> FilePreferences::GetInt(std::string_view key) const {
  return Lookup<std::int64_t>(values_, key);
}

std::optional<std::string> FilePreferences::GetText(std::string_view key) const {
  return Lookup<std::string>(values_, key);
}

void FilePreferences::SetBool(std::string_view key, bool value) {
  values_[std::string(key)] = value;
}

void FilePreferences::SetInt(std::string_view key, std::int64_t value) {
  values_[std::string(key)] = value;
}

void FilePreferences::SetText(std::string_view key, std::string_view value) {
  values_[std::string(key)] = std::string(value);
}

void FilePreferences::Delete(std::string_view key) { values_.erase(std::string(key)); }

bool FilePreferences::Flush() {
  // Nothing is known to be flushed after loading, so the first flush writes both copies and
  // thereby mends a damaged one.
  if (flushed_ == values_) return true;
  // Forgotten before writing, since a failure may leave the copies different. If 1 was flushed, 2
  // reached only the record and the value went back to 1, comparing with the old state would skip
  // a needed write.
  flushed_.reset();
  const std::string text = EncodeKeyValues(values_);
  if (!disk_.Replace(path_, text)) return false;
  // A failed backup still counts as success, as the record holds the values, but the next flush
  // writes both again.
  if (disk_.Replace(backupPath_, text)) flushed_ = values_;
  return true;
}

}  // namespace tovalin
