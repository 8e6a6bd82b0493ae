/*
 * Reads, replaces and appends to files through plain system calls. Replacing writes a draft beside
 * the target, syncs it and renames it into place, while appending goes straight to the file.
 * Failures travel in errno: the helpers leave the reason there, and ReportFailure logs it, so
 * nothing that could change errno may come between the two. Try and OpenToRead let the two hooks
 * stand in for a failing system call in the same way.
 */
#include "desktop/storage/Disk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include "base/Log.h"
#include "platform/UnopenableFile.h"

namespace tovalin {
namespace {

constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;
// What the umask leaves of it, as for any file that the user makes.
constexpr mode_t kEveryone = kOwnerOnly | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;

// Closes a file when it goes out of scope.
class OpenFile {
 public:
  explicit OpenFile(int file) : file_(file) {}
  ~OpenFile() { close(file_); }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  int get() const { return file_; }

 private:
  int file_;
};

bool MakeFolderOf(const std::string& path) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  std::error_code error;
  if (!folder.empty()) std::filesystem::create_directories(folder, error);
  // Puts the library's error where ReportFailure looks for it.
  errno = error.value();
  return !error;
}

bool WriteAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    // A write may take only part of the bytes or be interrupted by a signal, so the loop goes on
    // with what is left.
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return true;
}

[[noreturn]] void ThrowUnopenable(const std::string& path, int error) {
  throw UnopenableFile(path, std::strerror(error));
}

std::nullopt_t ReportDamage(const std::string& path) {
  WriteLog(LogLevel::Warning, path + " is not a regular file of at most " +
                                  std::to_string(Disk::kMaxSavedBytes >> 20) +
                                  " MiB and counts as damaged");
  return std::nullopt;
}

bool ReportFailure(const std::string& path) {
  // The reason is copied first, as building the message or logging it could change errno.
  const std::string reason = std::strerror(errno);
  WriteLog(LogLevel::Error, "cannot write " + path + ": " + reason);
  return false;
}

}  // namespace

// Any failure gives none, whether the file is absent, cannot be opened or breaks off midway;
// ReadSaved tells these apart.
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

std::optional<std::string> Disk::ReadSaved(const std::string& path) const {
  const int opened = OpenToRead(path);
  // Only a missing file counts as absent. Any other reason throws, so that a caller does not take
  // an unreadable save for a new player's.
  if (opened < 0 && errno == ENOENT) return std::nullopt;
  if (opened < 0) ThrowUnopenable(path, errno);
  const OpenFile file(opened);
  struct stat status {};
  // Asking the open file rather than the path ensures that what is checked is what is read.
  if (fstat(file.get(), &status) != 0) ThrowUnopenable(path, errno);
  if (S_ISDIR(status.st_mode)) ThrowUnopenable(path, EISDIR);
  if (!S_ISREG(status.st_mode) || std::cmp_greater(status.st_size, kMaxSavedBytes)) {
    return ReportDamage(path);
  }
  // A file that grows while it is read is held to the bound too.
  std::string bytes;
  std::array<char, 1 << 16> block;
  // A file of exactly 16 MiB still gets one more read, which returns 0 and ends it well. A single
  // byte beyond that leaves the loop and counts as damage.
  while (bytes.size() <= kMaxSavedBytes) {
    const ssize_t count = read(file.get(), block.data(), block.size());
    if (count == 0) return bytes;
    if (count > 0) bytes.append(block.data(), count);
    if (count < 0 && errno != EINTR) ThrowUnopenable(path, errno);
  }
  return ReportDamage(path);
}

bool Disk::Replace(const std::string& path, std::string_view bytes) {
  // A draft in the same folder is on the same file system, which rename needs to swap the files in
  // one step.
  const std::string draft = path + ".tmp";
  const bool replaced = Write(draft, O_TRUNC, bytes) ? Move(draft, path) : ReportFailure(path);
  // This comes after the failure is logged, since unlink could change errno.
  if (!replaced) unlink(draft.c_str());
  return replaced;
}

bool Disk::Move(const std::string& from, const std::string& to) {
  if (!Try(Step::Rename)) return ReportFailure(to);
  // A rename asks for rights on the folder, not on the file it displaces, so it would succeed over
  // an unreadable file. Opening the target first is what protects it; only a target that opens or
  // does not exist may be replaced.
  const int kept = OpenToRead(to);
  if (kept >= 0) {
    close(kept);
  } else if (errno != ENOENT) {
    const std::string reason = std::strerror(errno);
    WriteLog(LogLevel::Error,
             "cannot write " + to + ": it cannot be opened (" + reason + ") and is kept as it is");
    return false;
  }
  return rename(from.c_str(), to.c_str()) == 0 || ReportFailure(to);
}

bool Disk::AppendLine(const std::string& path, std::string_view line) {
  return Write(path, O_APPEND, std::string(line) + '\n') || ReportFailure(path);
}

bool Disk::Append(const std::string& path, std::string_view bytes) {
  return Write(path, O_APPEND, bytes) || ReportFailure(path);
}

bool Disk::Try(Step step) {
  if (!allows || allows(step)) return true;
  // A refused step then reads in the log like a failing disk.
  errno = EIO;
  return false;
}

bool Disk::Write(const std::string& path, int mode, std::string_view bytes) {
  if (!Try(Step::MakeFolder) || !MakeFolderOf(path) || !Try(Step::Open)) return false;
  const mode_t readable = readers_ == Readers::Everyone ? kEveryone : kOwnerOnly;
  // The permissions apply only when this call creates the file; one that exists keeps its own.
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | mode, readable);
  if (file < 0) return false;
  // A replacement must reach the disk before it is renamed, or a power cut could leave the new
  // name on missing data. Appended bytes are not synced, so the latest may be lost.
  const bool written = Try(Step::Write) && WriteAll(file, bytes) &&
                       (mode == O_APPEND || (Try(Step::Sync) && fdatasync(file) == 0));
  // The close comes first in the condition so that it happens even after a failed write.
  return close(file) == 0 && written && Try(Step::Close);
}

int Disk::OpenToRead(const std::string& path) const {
  if (const int error = refusesReading ? refusesReading(path) : 0) {
    errno = error;
    return -1;
  }
  // Without waiting for a writer, should a pipe stand in the file's place.
  return open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
}

}  // namespace tovalin
