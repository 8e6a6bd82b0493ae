#pragma once

#include <atomic>
#include <optional>
#include <string>

#include "bench/load/BackendProcess.h"
#include "bench/load/Prober.h"
#include "bench/load/ResourceWatch.h"

namespace tovalin {

// One attack on a fresh server, from 127.0.0.1: the server runs under a limit of address space,
// its memory is watched, and /probe is sent to it from another address every 150 ms, from the
// time this is made until Report(), which prints one line of what came of it all.
class Attack {
 public:
  // Throws std::runtime_error when the server does not start.
  Attack(std::string title, const std::string& backend, BackendProcess::Options options,
         double probeTimeout);

  const Route& route() const { return route_; }
  BackendProcess& backend() { return backend_; }
  const TlsClient* tls() const { return tls_ ? &*tls_ : nullptr; }  // Over HTTPS.
  const Prober& prober() const { return prober_; }
  const ResourceWatch& watch() const { return watch_; }

  // Whether the attack may go on: the server runs, the kernel's TCP memory is below its first
  // mark, and the run was not interrupted. Once it stops for the kernel's memory, Report() says so.
  bool Going();
  // Whether the server runs and the run was not interrupted, for a wait that adds no traffic.
  bool Alive() const;

  // Stops the probes, lets the server settle for a moment, stops it and prints the line: the
  // attack's title, the peaks and what is left, the probes, whether the server lived, how the
  // attack's own requests fared and `notes`.
  void Report(const Tally& requests, const std::string& notes = "");

 private:
  std::string title_;
  BackendProcess backend_;
  Route route_;
  std::optional<TlsClient> tls_;
  ResourceWatch watch_;
  Prober prober_;
  std::atomic<bool> kernelStopped_ = false;  // Read and written by every client.
};

}  // namespace tovalin
