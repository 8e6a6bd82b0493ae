#pragma once

#include <atomic>
#include <cstddef>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "bench/load/Exchange.h"
#include "bench/load/Reporting.h"

namespace tovalin {

// Sends /probe again and again on a thread of its own, each on a new connection (over TLS when it
// is given a client) and on time whether the ones before were answered or not, as a monitor would:
// what an attack on the server does to everyone else.
class Prober {
 public:
  Prober(Route route, const TlsClient* tls, Clock::duration spacing, double timeout);
  ~Prober();  // Stops.
  Prober(const Prober&) = delete;
  Prober& operator=(const Prober&) = delete;

  // Sends no more, and waits for those under way, each of which ends within the timeout.
  void Stop();

  // How long each probe that was answered took, from connecting to the end of the answer.
  std::vector<double> latencies() const;
  Tally failures() const;  // Why each that failed did.

  // When the first probe sent from `since` on was sent that was answered well within `prompt`
  // seconds, if one was.
  std::optional<Clock::time_point> FirstPrompt(Clock::time_point since, double prompt) const;

 private:
  struct Probe {
    Clock::time_point sent;
    double took = kFailed;
    std::string failure;
    bool done = false;
  };

  void Send();
  void Ask(std::size_t index);

  Route route_;
  const TlsClient* tls_;
  Clock::duration spacing_;
  double timeout_;
  std::string request_;
  mutable std::mutex mutex_;
  std::vector<Probe> probes_;  // Under the mutex.
  std::vector<std::jthread> asking_;
  std::atomic<bool> ending_ = false;
  std::thread thread_;
};

}  // namespace tovalin
