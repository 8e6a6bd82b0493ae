#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tovalin {

// Whole-file operations that never leave half a file behind. Those that write make the folders they
// need, create files that only their owner can read, and log a failure rather than throw.
class Disk {
 public:
  enum class Step { MakeFolder, Open, Write, Sync, Close, Rename };

  static std::optional<std::string> Read(const std::string& path);

  // Afterwards the file holds either all of `bytes` or what it held before, even after a power cut.
  bool Replace(const std::string& path, std::string_view bytes);
  bool Move(const std::string& from, const std::string& to);
  bool AppendLine(const std::string& path, std::string_view line);
  bool Append(const std::string& path, std::string_view bytes);

  // Asked before each call to the system when set, so that a test can make any one of them fail.
  std::function<bool(Step)> allows;

 private:
  bool Try(Step step);
  bool Write(const std::string& path, int mode, std::string_view bytes);
};

}  // namespace tovalin
