#include "bench/load/Attack.h"

#include <iostream>
#include <sstream>
#include <thread>

#include "base/Format.h"

namespace tovalin {
namespace {

constexpr const char* kAttacker = "127.0.0.1";
constexpr const char* kProbeAddress = "127.0.0.2";
constexpr auto kProbeSpacing = std::chrono::milliseconds(150);
constexpr auto kSettleTime = std::chrono::seconds(2);  // Before what is left is read.

// The last line of a log, and how many of its lines report an error, and the last of those.
struct LogSummary {
  std::string last;
  std::size_t errors = 0;
  std::string lastError;
};

LogSummary Summarise(const std::string& log) {
  LogSummary summary;
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);) {
    if (line.empty()) continue;
    if (line.starts_with("error: ")) {
      ++summary.errors;
      summary.lastError = line;
    }
    summary.last = line;
  }
  return summary;
}

}  // namespace

Attack::Attack(std::string title, const std::string& backend, BackendProcess::Options options,
               double probeTimeout)
    : title_(std::move(title)),
      backend_(backend, options),
      route_{kAttacker, backend_.port(), kAttacker},
      tls_(options.scheme == BackendProcess::Scheme::Https
               ? std::optional<TlsClient>(backend_.certificate())
               : std::nullopt),
      watch_(backend_.pid()),
      prober_({kAttacker, backend_.port(), kProbeAddress}, tls(), kProbeSpacing, probeTimeout) {}

bool Attack::Going() {
  if (watch_.kernelTcpHigh()) kernelStopped_ = true;
  return Alive() && !kernelStopped_;
}

bool Attack::Alive() const { return watch_.alive() && !ExchangesCancelled(); }

void Attack::Report(const Tally& requests, const std::string& notes) {
  if (Alive()) std::this_thread::sleep_for(kSettleTime);
  prober_.Stop();
  const std::vector<double> probes = prober_.latencies();
  const Tally failures = prober_.failures();
  const LogSummary log = Summarise(backend_.log());
  const std::size_t left = watch_.resident();
  const std::string died = backend_.Ended();
  const std::string trouble = died.empty() ? backend_.Stop() : "";

  std::string line = Format(
      "{0}: peak {1}, {2} at the end, kernel TCP +{3}; /probe p50 {4}, "
      "max {5}, {6} of {7} failed",
      title_, Mebibytes(static_cast<double>(watch_.peakResident())),
      died.empty() ? Mebibytes(static_cast<double>(left)) : "none",
      Mebibytes(static_cast<double>(watch_.peakKernelTcp())), Latency(Percentile(probes, kMedian)),
      Latency(Percentile(probes, 1)), Thousands(Total(failures)),
      Thousands(probes.size() + Total(failures)));
  if (!failures.empty()) line += " (" + Reasons(failures) + ")";
  line += died.empty() ? "; it lived"
                       : Format("; it DIED: {0}, its last words \"{1}\"", died, log.last);
  if (!trouble.empty()) line += ", but " + trouble;
  if (log.errors > 0) {
    line += Format(", logging {0} errors, the last \"{1}\"", Thousands(log.errors), log.lastError);
  }
  line += "; its requests: " + (requests.empty() ? "none" : Reasons(requests));
  if (!notes.empty()) line += "; " + notes;
  if (kernelStopped_) line += "; STOPPED EARLY, for the kernel's TCP memory reached its first mark";
  std::cout << line << std::endl;
}

}  // namespace tovalin
