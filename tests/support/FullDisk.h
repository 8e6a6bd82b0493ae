#pragma once

#include <atomic>

struct sqlite3_vfs;

namespace tovalin {

// While it lives, SQLite's files opened from then on write through it, and while it is full they
// fail as on a disk with no room left. The files themselves are the system's.
class FullDisk {
 public:
  // What fails on a full disk: every write, or the making of every file, such as a journal.
  enum class Failing { Writes, NewFiles };

  FullDisk();
  ~FullDisk();
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

  void Fill(bool full, Failing failing = Failing::Writes) {
    failing_ = failing;
    full_ = full;
  }

 private:
  static std::atomic<bool> full_;
  static std::atomic<Failing> failing_;
  sqlite3_vfs* system_;
};

}  // namespace tovalin
