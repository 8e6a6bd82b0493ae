#include "desktop/storage/Disk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "base/Log.h"

namespace tovalin {
namespace {

constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;

bool MakeFolderOf(const std::string& path) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  std::error_code error;
  if (!folder.empty()) std::filesystem::create_directories(folder, error);
  errno = error.value();
  return !error;
}

bool WriteAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return true;
}

bool ReportFailure(const std::string& path) {
  const std::string reason = std::strerror(errno);
  WriteLog(LogLevel::Error, "cannot write " + path + ": " + reason);
  return false;
}

}  // namespace

std::optional<std::string> Disk::Read(const std::string& path) {
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return std::nullopt;
  std::string bytes;
  std::array<char, 1 << 16> block;
  ssize_t count = 0;
  while ((count = read(file, block.data(), block.size())) != 0) {
    if (count > 0) bytes.append(block.data(), count);
    if (count < 0 && errno != EINTR) break;
  }
  close(file);
  if (count < 0) return std::nullopt;
  return bytes;
}

bool Disk::Replace(const std::string& path, std::string_view bytes) {
  const std::string draft = path + ".tmp";
  const bool replaced = Write(draft, O_TRUNC, bytes) ? Move(draft, path) : ReportFailure(path);
  if (!replaced) unlink(draft.c_str());
  return replaced;
}

bool Disk::Move(const std::string& from, const std::string& to) {
  return (Try(Step::Rename) && rename(from.c_str(), to.c_str()) == 0) || ReportFailure(to);
}

bool Disk::AppendLine(const std::string& path, std::string_view line) {
  return Write(path, O_APPEND, std::string(line) + '\n') || ReportFailure(path);
}

bool Disk::Append(const std::string& path, std::string_view bytes) {
  return Write(path, O_APPEND, bytes) || ReportFailure(path);
}

bool Disk::Try(Step step) {
  if (!allows || allows(step)) return true;
  errno = EIO;
  return false;
}

bool Disk::Write(const std::string& path, int mode, std::string_view bytes) {
  if (!Try(Step::MakeFolder) || !MakeFolderOf(path) || !Try(Step::Open)) return false;
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | mode, kOwnerOnly);
  if (file < 0) return false;
  const bool written = Try(Step::Write) && WriteAll(file, bytes) &&
                       (mode == O_APPEND || (Try(Step::Sync) && fdatasync(file) == 0));
  return close(file) == 0 && written && Try(Step::Close);
}

}  // namespace tovalin
