/*
 * Sets the limits on open connections and handshakes, and counts places against them.
 */
#include "backend/Admission.h"

#include <sys/resource.h>

namespace tovalin {
namespace {

constexpr rlim_t kSpareFiles = 64;  // Descriptors kept for the database and the rest.

}  // namespace

Admission::Admission(std::size_t handshakes) : mostHandshakes_(handshakes) {
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur != RLIM_INFINITY) {
    // A limit of 1024 files leaves 960 for connections.
    mostOpen_ = files.rlim_cur > 2 * kSpareFiles ? files.rlim_cur - kSpareFiles : kSpareFiles;
  }
}

std::optional<Admission::Slot> Admission::TakeOne(std::atomic<std::size_t>& taken,
                                                  std::size_t most) {
  // Counting first and checking afterwards keeps two threads from both taking the last place.
  if (++taken > most) {
    --taken;
    return std::nullopt;
  }
  return Slot(taken);
}

}  // namespace tovalin
