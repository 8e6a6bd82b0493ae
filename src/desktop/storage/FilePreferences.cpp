#include "desktop/storage/FilePreferences.h"

#include "base/Log.h"
#include "desktop/storage/Disk.h"

namespace tovalin {
namespace {

std::optional<KeyValues> ReadCopy(const std::string& path) {
  const std::optional<std::string> text = Disk::Read(path);
  if (!text) return std::nullopt;
  std::optional<KeyValues> values = DecodeKeyValues(*text);
  if (!values) WriteLog(LogLevel::Warning, path + " is damaged and counts as missing");
  return values;
}

}  // namespace

FilePreferences::FilePreferences(Disk& disk, std::string path)
    : disk_(disk), path_(std::move(path)), backupPath_(path_ + ".bak") {
  std::optional<KeyValues> stored = ReadCopy(path_);
  if (!stored) stored = ReadCopy(backupPath_);
  if (stored) values_ = std::move(*stored);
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
  if (flushed_ == values_) return true;
  flushed_.reset();
  const std::string text = EncodeKeyValues(values_);
  if (!disk_.Replace(path_, text)) return false;
  if (disk_.Replace(backupPath_, text)) flushed_ = values_;
  return true;
}

}  // namespace tovalin
