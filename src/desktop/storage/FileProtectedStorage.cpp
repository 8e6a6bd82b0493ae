/*
 * Keeps secrets in one sealed file, with the key that opens it in a second file beside it. The
 * constructor loads both, Get answers from memory, and Set and Delete pass a changed copy to
 * Store, which takes it over only once it is on disk.
 */
#include "desktop/storage/FileProtectedStorage.h"

#include "base/Log.h"
#include "desktop/storage/Cipher.h"
#include "desktop/storage/Disk.h"
#include "platform/UnopenableFile.h"

namespace tovalin {
namespace {

constexpr std::string_view kLabel = "credentials";

}  // namespace

std::optional<std::string> FileProtectedStorage::ReadIfOpens(const std::string& path) {
  try {
    return disk_.ReadSaved(path);
  } catch (const UnopenableFile& error) {
    WriteLog(LogLevel::Warning, error.what());
    // Remembered for the object's whole life, so that Store refuses changes.
    unopenable_ = true;
    return std::nullopt;
  }
}

FileProtectedStorage::FileProtectedStorage(Disk& disk, std::string path)
    : disk_(disk), path_(std::move(path)), keyPath_(path_ + ".key") {
  const std::optional<std::string> sealed = ReadIfOpens(path_);
  if (!sealed) return;
  const std::string fileKey = ReadIfOpens(keyPath_).value_or("");
  if (const std::optional<std::string> text = Unseal(*sealed, fileKey, kLabel)) {
    // The key is kept only if it opened the file; otherwise Store makes a new one.
    fileKey_ = fileKey;
    secrets_ = DecodeKeyValues(*text).value_or(KeyValues{});
  } else {
    WriteLog(LogLevel::Warning, path_ + " is damaged and counts as missing");
  }
}

std::optional<std::string> FileProtectedStorage::Get(std::string_view key) const {
  return Lookup<std::string>(secrets_, key);
}

bool FileProtectedStorage::Set(std::string_view key, std::string_view secret) {
  KeyValues secrets = secrets_;
  secrets[std::string(key)] = std::string(secret);
  return Store(std::move(secrets));
}

bool FileProtectedStorage::Delete(std::string_view key) {
  KeyValues secrets = secrets_;
  secrets.erase(std::string(key));
  return Store(std::move(secrets));
}

bool FileProtectedStorage::Store(KeyValues secrets) {
  if (secrets == secrets_) return true;
  // Writing now would replace a file or key that may become readable again.
  if (unopenable_) return false;
  if (!fileKey_) {
    std::string fileKey = MakeSecret();
    // The key is saved before anything is sealed with it, or a failure between the two could leave
    // a file that nothing opens.
    if (!disk_.Replace(keyPath_, fileKey)) return false;
    fileKey_ = std::move(fileKey);
  }
  if (!disk_.Replace(path_, Seal(EncodeKeyValues(secrets), *fileKey_, kLabel))) return false;
  secrets_ = std::move(secrets);
  return true;
}

}  // namespace tovalin
