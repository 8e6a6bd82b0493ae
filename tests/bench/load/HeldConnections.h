#pragma once

#include <atomic>
#include <cstddef>
#include <thread>

#include "bench/load/Exchange.h"

namespace tovalin {

// Connections that say nothing and are kept open, on a thread of their own: each one that the
// server closes, or that cannot connect, is opened again, though at most once a second for each,
// so that a server that closes them at once is not flooded. All close when this goes.
class HeldConnections {
 public:
  HeldConnections(Route route, std::size_t count);
  ~HeldConnections();
  HeldConnections(const HeldConnections&) = delete;
  HeldConnections& operator=(const HeldConnections&) = delete;

  std::size_t count() const { return count_; }
  std::size_t open() const { return open_; }        // Connected now.
  std::size_t closed() const { return closed_; }    // By the server, after they had connected.
  std::size_t refused() const { return refused_; }  // Failed to connect, or to begin to.

  // Waits until every connection is open, or `deadline`; whether they all are.
  bool AwaitAllOpen(Clock::time_point deadline) const;

 private:
  void Hold();

  Route route_;
  std::size_t count_;
  std::atomic<std::size_t> open_ = 0;
  std::atomic<std::size_t> closed_ = 0;
  std::atomic<std::size_t> refused_ = 0;
  std::atomic<bool> ending_ = false;
  std::thread thread_;
};

}  // namespace tovalin
