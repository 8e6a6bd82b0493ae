#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tovalin {

// Whole-file operations that never leave half a file behind. Those that write make the folders they
// need and log a failure rather than throw. A file already there that cannot be opened is never
// written over: it may hold progress that can be read again once its permission is put back.
class Disk {
 public:
  enum class Step { MakeFolder, Open, Write, Sync, Close, Rename };

  // Who can read the files that a disk creates: a player's progress is theirs alone, while what the
  // build makes is read by everyone who runs the game.
  enum class Readers { Owner, Everyone };

  // Far above any save, so that a huge file in a save's place is passed over at once.
  static constexpr std::size_t kMaxSavedBytes = std::size_t{16} << 20;

  explicit Disk(Readers readers = Readers::Owner) : readers_(readers) {}

  static std::optional<std::string> Read(const std::string& path);

  // Reads back a file that the game saved. None when it is absent, and when it is not a regular
  // file of at most `kMaxSavedBytes` (logged as damaged), which is found out without waiting on a
  // pipe. Throws `UnopenableFile` when it is there but cannot be opened or read, as a folder.
  std::optional<std::string> ReadSaved(const std::string& path) const;

  // Afterwards the file holds either all of `bytes` or what it held before, even after a power cut.
  bool Replace(const std::string& path, std::string_view bytes);
  bool Move(const std::string& from, const std::string& to);
  bool AppendLine(const std::string& path, std::string_view line);
  bool Append(const std::string& path, std::string_view bytes);

  // Asked before each call to the system when set, so that a test can make any one of them fail.
  std::function<bool(Step)> allows;

  // Asked before a file is opened for reading when set: a non-zero answer is the error number that
  // opening it then fails with, as it would without permission or on a failing disk.
  std::function<int(const std::string& path)> refusesReading;

 private:
  bool Try(Step step);
  bool Write(const std::string& path, int mode, std::string_view bytes);
  int OpenToRead(const std::string& path) const;

  Readers readers_;
};

}  // namespace tovalin
