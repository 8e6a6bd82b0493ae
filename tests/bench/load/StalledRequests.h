#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <thread>
#include <vector>

#include "bench/load/Exchange.h"
#include "bench/load/Reporting.h"

namespace tovalin {

// Connections that each send the start of a request and then stall, on a thread of their own: they
// say nothing more, or trickle more of the body at a steady rate but never finish it; and they read
// whatever the server sends, or leave it unread in a small receive buffer. Each is kept until the
// server closes it or this goes.
class StalledRequests {
 public:
  struct Plan {
    Route route;
    std::size_t count = 0;
    std::string start;             // Sent at once on each connection.
    double trickleRate = 0;        // Bytes a second of the body after the start, on each.
    std::size_t trickleLimit = 0;  // Bytes of it at most, so that the body is never whole.
    bool read = true;              // Else the answer is only looked at, and left where it is.
  };

  explicit StalledRequests(Plan plan);
  ~StalledRequests();  // Closes every connection.
  StalledRequests(const StalledRequests&) = delete;
  StalledRequests& operator=(const StalledRequests&) = delete;

  std::size_t connected() const { return connected_; }  // Or failed to.
  std::size_t ended() const { return ended_; }          // By the server, or failed.
  std::size_t bytesSent() const { return bytesSent_; }

  // Closes every connection that is still open, and tells how each fared: "answered 503",
  // "cut off unanswered", "held open unanswered", "could not connect"... with the seconds from
  // its connection to the server's close, for each that the server closed.
  struct Outcome {
    Tally tally;
    std::vector<double> closedAfter;
  };
  Outcome Stop();

 private:
  struct Slot;
  void Run();

  Plan plan_;
  std::atomic<std::size_t> connected_ = 0;
  std::atomic<std::size_t> ended_ = 0;
  std::atomic<std::size_t> bytesSent_ = 0;
  std::atomic<bool> ending_ = false;
  Outcome outcome_;
  std::thread thread_;
};

}  // namespace tovalin
