/*
 * The constructor makes the folder, checks access to it and takes an exclusive lock on a file
 * inside, which the destructor gives up by closing it.
 */
#include "desktop/storage/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace tovalin {

DataFolder::DataFolder(std::string path) : path_(std::move(path)) {
  std::error_code error;
  std::filesystem::create_directories(path_, error);
  if (!error && access(path_.c_str(), R_OK | W_OK | X_OK) == 0) {
    lock_ = open(File("lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  }
  // The lock is still -1 when either the access check or the open failed, and errno then tells
  // why.
  if (lock_ < 0) {
    if (!error) error.assign(errno, std::generic_category());
    throw std::runtime_error("cannot use the data folder " + path_ + ": " + error.message());
  }
  // The lock belongs to the open file, not to its existence, so a lock file left by a crashed game
  // blocks nobody.
  if (flock(lock_, LOCK_EX | LOCK_NB) != 0) {
    // A constructor that throws gets no destructor call, so the file is closed here.
    close(lock_);
    throw std::runtime_error("the data folder " + path_ + " is in use by another running game");
  }
}

DataFolder::~DataFolder() { close(lock_); }

std::string DataFolder::DefaultPath() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // A relative path here is passed over in favour of HOME.
  if (dataHome && *dataHome == '/') return std::string(dataHome) + "/tovalin";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::string(home) + "/.local/share/tovalin";
  throw std::runtime_error("there is no home folder to keep the progress in; give --data-dir");
}

}  // namespace tovalin
