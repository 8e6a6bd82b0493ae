/*
 * Puts an SQLite VFS in front of the system's and makes chosen calls fail while the disk is full.
 * The constructor copies the system's table, replaces opening and the last error, and registers
 * the result as the default. Each file opened through it forwards its calls to a system file
 * stored right behind it. SQLite takes plain function pointers, so the state they use is static,
 * and one FullDisk is expected to live at a time.
 */
#include "support/FullDisk.h"

#include <sqlite3.h>

#include <cerrno>
#include <new>

namespace tovalin {

// Atomic because SQLite may call from another thread than the one that fills the disk. `Fill` sets
// the kind of failure first, so a call that sees the disk full also sees which calls are to fail.
std::atomic<bool> FullDisk::full_ = false;
std::atomic<FullDisk::Failing> FullDisk::failing_ = FullDisk::Failing::Writes;

namespace {

sqlite3_vfs* system = nullptr;  // The system's own files, which it passes everything on to.
sqlite3_vfs shim;
sqlite3_io_methods methods;

// A file of the shim: the system's file follows it in the same allocation.
struct File {
  // Has to come first, as SQLite hands over a pointer to this base and it is cast back to File.
  sqlite3_file base;
  sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real(); }

// Passes a call of a file's methods on to the system's file.
template <auto Method, class... Arguments>
int PassOn(sqlite3_file* file, Arguments... arguments) {
  sqlite3_file* real = Real(file);
  // The method is named by its place in the table: for xSync this calls the system file's own
  // xSync with the same flags.
  return (real->pMethods->*Method)(real, arguments...);
}

int Close(sqlite3_file* file) {
  sqlite3_file* real = Real(file);
  return real->pMethods ? real->pMethods->xClose(real) : SQLITE_OK;
}

}  // namespace

FullDisk::FullDisk() : system_(sqlite3_vfs_find(nullptr)) {
  system = system_;
  shim = *system_;
  shim.zName = "full-disk";
  // SQLite allocates this many bytes for each file, so it must cover both: if File takes 8 and the
  // system's file 120, it is 128.
  shim.szOsFile = static_cast<int>(sizeof(File)) + system_->szOsFile;
  // The reason that the system gives for a file that it could not make.
  shim.xGetLastError = [](sqlite3_vfs*, int size, char* text) {
    return full_ && failing_ == Failing::NewFiles ? ENOSPC
                                                  : system->xGetLastError(system, size, text);
  };
  shim.xOpen = [](sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* out) {
    auto* shimFile = reinterpret_cast<File*>(file);
    // SQLite closes a file after a failed open only if its methods are set, so they stay null
    // until the open has succeeded.
    shimFile->base.pMethods = nullptr;
    // Only opens that may create a file are refused; others go through even on a full disk.
    if (full_ && failing_ == Failing::NewFiles && (flags & SQLITE_OPEN_CREATE) != 0) {
      return SQLITE_CANTOPEN;
    }
    const int opened = system->xOpen(system, name, shimFile->real(), flags, out);
    if (opened != SQLITE_OK) return opened;
    // The table is filled at the first successful open and shared by later ones; a set xClose
    // marks it as filled.
    if (methods.xClose != nullptr) {
      shimFile->base.pMethods = &methods;
      return SQLITE_OK;
    }
    // Every file of the system's has the same methods.
    methods = *shimFile->real()->pMethods;
    // The copied table keeps the system's version number, which tells SQLite which of the later
    // methods it may call. Methods that are copied but not replaced would be handed the shim's
    // file in place of the system's.
    methods.xClose = Close;
    methods.xRead = PassOn<&sqlite3_io_methods::xRead, void*, int, sqlite3_int64>;
    methods.xWrite = [](sqlite3_file* written, const void* bytes, int count, sqlite3_int64 offset) {
      if (full_ && failing_ == Failing::Writes) return SQLITE_FULL;
      sqlite3_file* realFile = Real(written);
      return realFile->pMethods->xWrite(realFile, bytes, count, offset);
    };
    methods.xTruncate = PassOn<&sqlite3_io_methods::xTruncate, sqlite3_int64>;
    methods.xSync = PassOn<&sqlite3_io_methods::xSync, int>;
    methods.xFileSize = PassOn<&sqlite3_io_methods::xFileSize, sqlite3_int64*>;
    methods.xLock = PassOn<&sqlite3_io_methods::xLock, int>;
    methods.xUnlock = PassOn<&sqlite3_io_methods::xUnlock, int>;
    methods.xCheckReservedLock = PassOn<&sqlite3_io_methods::xCheckReservedLock, int*>;
    methods.xFileControl = PassOn<&sqlite3_io_methods::xFileControl, int, void*>;
    methods.xSectorSize = PassOn<&sqlite3_io_methods::xSectorSize>;
    methods.xDeviceCharacteristics = PassOn<&sqlite3_io_methods::xDeviceCharacteristics>;
    methods.xShmMap = PassOn<&sqlite3_io_methods::xShmMap, int, int, int, void volatile**>;
    methods.xShmLock = PassOn<&sqlite3_io_methods::xShmLock, int, int, int>;
    // Written out because it returns nothing, while PassOn returns an int.
    methods.xShmBarrier = [](sqlite3_file* file) {
      sqlite3_file* realFile = Real(file);
      realFile->pMethods->xShmBarrier(realFile);
    };
    methods.xShmUnmap = PassOn<&sqlite3_io_methods::xShmUnmap, int>;
    methods.xFetch = PassOn<&sqlite3_io_methods::xFetch, sqlite3_int64, int, void**>;
    methods.xUnfetch = PassOn<&sqlite3_io_methods::xUnfetch, sqlite3_int64, void*>;
    shimFile->base.pMethods = &methods;
    return SQLITE_OK;
  };
  // As the default it serves connections that name no VFS.
  sqlite3_vfs_register(&shim, /*makeDflt=*/1);
}

FullDisk::~FullDisk() {
  // The flag outlives the object, so it is cleared for files still open and for the next FullDisk.
  full_ = false;
  sqlite3_vfs_unregister(&shim);
}

}  // namespace tovalin
