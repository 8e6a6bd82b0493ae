#include "bench/load/Prober.h"

#include <chrono>

#include "bench/load/Requests.h"

namespace tovalin {
Prober::Prober(Route route, const TlsClient* tls, Clock::duration spacing, double timeout)
    : route_(std::move(route)),
      tls_(tls),
      spacing_(spacing),
      timeout_(timeout),
      request_(Request("GET", "/probe", route_)),
      thread_([this] { Send(); }) {}

Prober::~Prober() { Stop(); }

void Prober::Stop() {
  ending_ = true;
  if (thread_.joinable()) thread_.join();
  asking_.clear();
}

void Prober::Send() {
  for (Clock::time_point next = Clock::now(); !ending_; next += spacing_) {
    std::this_thread::sleep_until(next);
    std::size_t index = 0;
    {
      const std::lock_guard lock(mutex_);
      index = probes_.size();
      probes_.push_back({.sent = Clock::now()});
    }
    asking_.emplace_back([this, index] { Ask(index); });
  }
}

void Prober::Ask(std::size_t index) {
  Clock::time_point sent;
  {
    const std::lock_guard lock(mutex_);
    sent = probes_[index].sent;
  }
  const Clock::time_point deadline = sent + Span(timeout_);
  const Reply reply = Connection(route_, tls_, deadline).Ask(request_, deadline);
  const double took = Since(sent);
  std::string failure = WhatFailed(reply, timeout_);
  if (failure.empty() && reply.body != kProbeAnswer) failure = "answered another body";
  const std::lock_guard lock(mutex_);
  Probe& probe = probes_[index];
  probe.done = true;
  probe.failure = std::move(failure);
  if (probe.failure.empty()) probe.took = took;
}

std::vector<double> Prober::latencies() const {
  const std::lock_guard lock(mutex_);
  std::vector<double> latencies;
  for (const Probe& probe : probes_) {
    if (probe.done && probe.failure.empty()) latencies.push_back(probe.took);
  }
  return latencies;
}

Tally Prober::failures() const {
  const std::lock_guard lock(mutex_);
  Tally failures;
  for (const Probe& probe : probes_) {
    if (probe.done && !probe.failure.empty()) ++failures[probe.failure];
  }
  return failures;
}

std::optional<Clock::time_point> Prober::FirstPrompt(Clock::time_point since, double prompt) const {
  const std::lock_guard lock(mutex_);
  for (const Probe& probe : probes_) {
    if (probe.sent >= since && probe.done && probe.took <= prompt) return probe.sent;
  }
  return std::nullopt;
}

}  // namespace tovalin
