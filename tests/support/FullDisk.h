#pragma once

#include <atomic>

struct sqlite3_vfs;

namespace tovalin {

// While it lives, SQLite's files opened from then on write through it, and while it is full every
// write fails as on a disk with no room left. The files themselves are the system's.
class FullDisk {
 public:
  FullDisk();
  ~FullDisk();
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

  void Fill(bool full) { full_ = full; }

 private:
  static std::atomic<bool> full_;
  sqlite3_vfs* system_;
};

}  // namespace tovalin
