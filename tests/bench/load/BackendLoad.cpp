// Measures tovalin-backend from outside, as the games of many players would see it, each run on a
// fresh server with a fresh database in a temporary folder:
//
//   save+load       clients that each sign in once and then save their cloud record and load it
//                   back, over and over: requests a second, and the latency of each request from
//                   connecting to the end of its answer
//   /probe beside   the latency of /probe from another address while one client holds thousands
//   held            of connections open and says nothing on them
//   /probe on a     the latency of /probe sent again and again on one connection kept open, each
//   kept            time once the answer to the one before is whole, from sending it to the end
//   connection      of its answer, for the 2nd request on a connection and later ones
//   /probe over     the same over HTTPS, to a server with a certificate of its own: on a new
//   HTTPS           connection each time, from connecting to the end of the answer with the
//                   handshake between, and on one kept connection, 2nd request and later
//
// Or, with --attacks, attacks on it as a hostile client would make them, each on a fresh server
// from one address, with the server's peak resident memory and /probe beside each (Attacks.h).
//
// Every request but those on a kept connection goes on a connection of its own that is closed
// after its answer, as the game's client sends them. Each figure is the median of several runs. A
// request that fails (no answer in time, a connection cut off, a status other than 200, a load that
// is not the record saved) is counted and reported. The program exits with 1 when a save or a load
// failed, since the figures then measure something else, or when the server did not stop when
// asked; a probe that fails only counts against its own figure.

#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "base/Format.h"
#include "bench/load/Attacks.h"
#include "bench/load/BackendProcess.h"
#include "bench/load/Exchange.h"
#include "bench/load/HeldConnections.h"
#include "bench/load/Reporting.h"
#include "bench/load/Requests.h"

namespace tovalin {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kProbeAddress = "127.0.0.2";          // Apart from the held connections.
constexpr auto kHeldSettleTime = std::chrono::seconds(30);  // For every held connection to open.
constexpr auto kHeldSample = std::chrono::milliseconds(10);
constexpr auto kProbeSpacing = std::chrono::milliseconds(25);
constexpr int kBadUsage = 2;
constexpr int kInterrupted = 130;

constexpr std::string_view kUsage = R"(tovalin-backend-load BACKEND RECORD [OPTION...]
  BACKEND                the tovalin-backend program
  RECORD                 a cloud record, as JSON, that each client saves with its own uid
  --repeats N            runs of each figure, of which the median is told (5)
  --clients N[,N...]     clients that save and load at once, a figure for each (8,32)
  --seconds S            how long each save+load run is measured (5)
  --warm-up S            how long each save+load run goes before that (1)
  --held N               connections held open beside the probes (10000)
  --probes N             probes beside them, 25 ms apart (200)
  --in-turn N            probes one after another in each run on a kept connection and over
                         HTTPS (200)
  --timeout S            a request's time to connect and be answered, else it fails (30)

  --attacks all|NAME,... runs these attacks instead, each on a fresh server: abort, account-race,
                         unread-answers, queue, stalled-bodies, trickled-bodies, half-handshakes
  --scale full           the counts and times of the attacks as they were first made, which
                         the options below, given after it, change again
  --savers N             clients that save at once in the abort and the queue (8)
  --saving S             how long the abort and the queue go on (10)
  --rounds N             of the account race (250)
  --unread N             loads whose answers are never read (300)
  --stalled N            bodies that stop a byte short (300)
  --trickled N           bodies sent at 10 KiB a second (300)
  --trickle-seconds S    how long they are sent (20)
  --handshakes N         half handshakes in each wave (1500)
  --waves N              of them (3)
  --hold S               how long stalled connections are kept at most, once all are open (10)
  --drain-limit S        how long the queue is given to drain after the clients stop (60)
  --probe-timeout S      of each probe beside an attack, and each request of one (60)
)";

struct Settings {
  std::string backend;
  std::string record;
  int repeats = 5;
  std::vector<std::size_t> clients = {8, 32};
  double seconds = 5;
  double warmUp = 1;
  std::size_t held = 10000;
  std::size_t probes = 200;
  std::size_t inTurn = 200;
  double timeout = 30;
  AttackSettings attacks;
};

std::atomic<bool> interrupted = false;

void Interrupt(int) {
  interrupted = true;
  CancelExchanges();
}

// What one save+load run saw.
struct LoadRun {
  double perSecond = 0;
  double p50 = 0;
  double p99 = 0;
  std::size_t requests = 0;  // All that were sent, warm-up and sign-ins included.
  Tally failures;
  std::string trouble;  // What was wrong with the server, if anything.
};

// One client: signs in, then saves and loads its record until `end`. The requests begun from
// `measured` on are timed.
struct Client {
  std::vector<double> latencies;
  Clock::time_point lastAnswer;
  std::size_t requests = 0;
  Tally failures;

  void Run(const Settings& settings, const Route& route, nlohmann::json record,
           Clock::time_point measured, Clock::time_point end) {
    const auto send = [&](const std::string& request) {
      ++requests;
      return Exchange(route, request, Clock::now() + Span(settings.timeout));
    };
    const Reply signIn = send(Request("POST", "/auth1/anonymous", route, "", kForm));
    const std::optional<Account> account = AccountIn(signIn);
    if (!account) {
      const std::string refusal = WhatFailed(signIn, settings.timeout);
      ++failures["sign-ins " + (refusal.empty() ? "answered no account" : refusal)];
      return;
    }
    record["uid"] = account->uid;
    const std::string body = record.dump();
    const std::string save = SaveRequest(route, *account, body);
    const std::string load = LoadRequest(route, *account);
    while (Clock::now() < end && !interrupted) {
      for (const std::string* request : {&save, &load}) {
        const Clock::time_point began = Clock::now();
        const Reply reply = send(*request);
        const double took = Since(began);
        const bool saving = request == &save;
        std::string failure = WhatFailed(reply, settings.timeout);
        if (failure.empty() && !saving && reply.body != body) failure = "gave back another record";
        if (!failure.empty()) {
          ++failures[(saving ? "saves " : "loads ") + failure];
        } else if (began >= measured && began < end) {
          latencies.push_back(took);
          lastAnswer = std::max(lastAnswer, Clock::now());
        }
      }
    }
  }
};

LoadRun SaveAndLoad(const Settings& settings, const nlohmann::json& record, std::size_t count) {
  BackendProcess backend(settings.backend);
  const Route route{kLoopback, backend.port(), ""};
  const Clock::time_point measured = Clock::now() + Span(settings.warmUp);
  const Clock::time_point end = measured + Span(settings.seconds);
  std::vector<Client> clients(count);
  {
    std::vector<std::jthread> threads;
    threads.reserve(count);
    for (Client& client : clients) {
      threads.emplace_back([&] { client.Run(settings, route, record, measured, end); });
    }
  }
  LoadRun run;
  std::vector<double> latencies;
  Clock::time_point last = measured;
  for (const Client& client : clients) {
    latencies.insert(latencies.end(), client.latencies.begin(), client.latencies.end());
    last = std::max(last, client.lastAnswer);
    run.requests += client.requests;
    Add(run.failures, client.failures);
  }
  const double span = std::chrono::duration<double>(last - measured).count();
  run.perSecond = span > 0 ? static_cast<double>(latencies.size()) / span : 0;
  run.p50 = Percentile(latencies, kMedian);
  run.p99 = Percentile(latencies, kTail);
  run.trouble = backend.Stop();
  return run;
}

// What one run of probes beside held connections saw.
struct ProbeRun {
  std::vector<double> latencies;  // kFailed for a failed probe.
  Tally failures;
  std::size_t held = 0;  // Open when the probes began.
  double opening = 0;    // Seconds until they were.
  std::size_t fewestOpen = 0;
  std::size_t closed = 0;  // By the server while the probes went on.
  std::size_t refused = 0;
  std::string trouble;  // What was wrong with the server, if anything.
};

ProbeRun ProbeBesideHeld(const Settings& settings) {
  BackendProcess backend(settings.backend);
  ProbeRun run;
  const Clock::time_point start = Clock::now();
  HeldConnections held({kLoopback, backend.port(), kLoopback}, settings.held);
  held.AwaitAllOpen(start + kHeldSettleTime);
  run.opening = Since(start);
  run.held = run.fewestOpen = held.open();
  const std::size_t closedBefore = held.closed();
  const std::size_t refusedBefore = held.refused();

  const Route route{kLoopback, backend.port(), kProbeAddress};
  const std::string probe = Request("GET", "/probe", route);
  run.latencies.assign(settings.probes, kFailed);
  std::vector<std::string> failures(settings.probes);
  std::atomic<std::size_t> done = 0;
  {
    const Clock::time_point first = Clock::now();
    std::vector<std::jthread> probes;
    for (std::size_t i = 0; i < settings.probes; ++i) {
      probes.emplace_back([&, i] {
        std::this_thread::sleep_until(
            first + std::chrono::duration_cast<Clock::duration>(kProbeSpacing * i));
        if (interrupted) {
          failures[i] = "interrupted";
        } else {
          const Clock::time_point began = Clock::now();
          const Reply reply = Exchange(route, probe, began + Span(settings.timeout));
          failures[i] = WhatFailed(reply, settings.timeout);
          if (failures[i].empty()) run.latencies[i] = Since(began);
        }
        ++done;
      });
    }
    while (done < settings.probes) {
      run.fewestOpen = std::min(run.fewestOpen, held.open());
      std::this_thread::sleep_for(kHeldSample);
    }
  }
  for (const std::string& failure : failures) {
    if (!failure.empty()) ++run.failures[failure];
  }
  run.closed = held.closed() - closedBefore;
  run.refused = held.refused() - refusedBefore;
  run.trouble = backend.Stop();
  return run;
}

template <class Run>
double MedianOf(const std::vector<Run>& runs, auto figure) {
  std::vector<double> values;
  values.reserve(runs.size());
  for (const Run& run : runs) values.push_back(figure(run));
  return Percentile(values, kMedian);
}

std::string Runs(std::size_t count) { return Format(count == 1 ? "{0} run" : "{0} runs", count); }

// Prints each run and then their medians; whether every request was answered as it should be,
// by a server that stopped when asked.
bool MeasureSaveAndLoad(const Settings& settings, const nlohmann::json& record,
                        std::size_t clients) {
  std::vector<LoadRun> runs;
  Tally failures;
  std::size_t requests = 0;
  bool sound = true;
  for (int i = 1; i <= settings.repeats && !interrupted; ++i) {
    const LoadRun& run = runs.emplace_back(SaveAndLoad(settings, record, clients));
    std::string line = Format("  run {0}: {1} requests/s, p50 {2}, p99 {3}", i,
                              Thousands(run.perSecond), Latency(run.p50), Latency(run.p99));
    if (!run.failures.empty()) {
      line += Format("; FAILED: {0} of {1} requests ({2})", Thousands(Total(run.failures)),
                     Thousands(run.requests), Reasons(run.failures));
    }
    std::cout << line << std::endl;
    if (!run.trouble.empty()) std::cout << "  !! the server " << run.trouble << std::endl;
    sound = sound && run.trouble.empty();
    Add(failures, run.failures);
    requests += run.requests;
  }
  if (runs.empty()) return true;
  std::cout << Format("save+load, {0} clients: {1} requests/s, p50 {2}, p99 {3} (median of {4})",
                      clients, Thousands(MedianOf(runs, [](auto& run) { return run.perSecond; })),
                      Latency(MedianOf(runs, [](auto& run) { return run.p50; })),
                      Latency(MedianOf(runs, [](auto& run) { return run.p99; })), Runs(runs.size()))
            << std::endl;
  if (!failures.empty()) {
    std::cout << Format("!! FAILED: {0} of {1} requests ({2}), so these figures do not hold",
                        Thousands(Total(failures)), Thousands(requests), Reasons(failures))
              << std::endl;
  }
  return sound && failures.empty();
}

// Prints each run and then their medians; whether the server stopped when asked each time.
bool MeasureProbes(const Settings& settings) {
  std::vector<ProbeRun> runs;
  Tally failures;
  bool sound = true;
  for (int i = 1; i <= settings.repeats && !interrupted; ++i) {
    const ProbeRun& run = runs.emplace_back(ProbeBesideHeld(settings));
    std::string line = Format(
        "  run {0}: p50 {1}, p99 {2}, max {3}, {4} of {5} failed", i,
        Latency(Percentile(run.latencies, kMedian)), Latency(Percentile(run.latencies, kTail)),
        Latency(Percentile(run.latencies, 1)), Total(run.failures), run.latencies.size());
    if (!run.failures.empty()) line += " (" + Reasons(run.failures) + ")";
    std::cout << line << std::endl;
    line = Format("    {0} of {1} held connections open after {2} s", Thousands(run.held),
                  Thousands(settings.held), Fixed(run.opening, 1));
    if (run.closed > 0 || run.fewestOpen < run.held) {
      line += Format(
          "; during the probes the server closed {0}, each opened again, and at "
          "least {1} stayed open",
          Thousands(run.closed), Thousands(run.fewestOpen));
    }
    if (run.refused > 0) line += Format("; {0} failed to connect", Thousands(run.refused));
    std::cout << line << std::endl;
    if (!run.trouble.empty()) std::cout << "  !! the server " << run.trouble << std::endl;
    sound = sound && run.trouble.empty();
    Add(failures, run.failures);
  }
  if (runs.empty()) return true;
  const auto percentile = [](double fraction) {
    return [fraction](const ProbeRun& run) { return Percentile(run.latencies, fraction); };
  };
  std::cout << Format(
                   "/probe beside {0} held connections: p50 {1}, p99 {2}, max {3}, {4} of {5} "
                   "failed (median of {6})",
                   Thousands(settings.held), Latency(MedianOf(runs, percentile(kMedian))),
                   Latency(MedianOf(runs, percentile(kTail))),
                   Latency(MedianOf(runs, percentile(1))), Thousands(Total(failures)),
                   Thousands(runs.size() * settings.probes), Runs(runs.size()))
            << std::endl;
  if (!failures.empty()) {
    std::cout << Format("!! FAILED: {0}", Reasons(failures)) << std::endl;
  }
  return sound;
}

// Whether the probes in turn go on one connection for as long as the server keeps it, or each on
// a new one.
enum class Kept { No, Yes };

// What one run of probes in turn saw.
struct InTurnRun {
  std::vector<double> latencies;  // Of those that count; kFailed for a failed probe.
  Tally failures;
  std::size_t probes = 0;            // Sent, or counted as failed without being sent.
  std::vector<std::size_t> keptFor;  // The answers on each connection that the server closed.
  std::string trouble;               // What was wrong with the server, if anything.
};

bool TimedOut(Reply::Fault fault) {
  return fault == Reply::Fault::ConnectTimedOut || fault == Reply::Fault::SendTimedOut ||
         fault == Reply::Fault::AnswerTimedOut;
}

// Sends the probes one after another, each once the one before is answered. On a kept connection
// the first probe on each connection does not count, and a new connection is opened whenever the
// server closes one. The run ends at the first probe that times out, so that a server that stops
// answering holds it up once only.
InTurnRun ProbeInTurn(const Settings& settings, BackendProcess::Scheme scheme, Kept kept) {
  BackendProcess backend(settings.backend, scheme);
  // The client trusts the server's own certificate, checked as any other would be.
  std::optional<TlsClient> tls;
  if (scheme == BackendProcess::Scheme::Https) tls.emplace(backend.certificate());
  const Route route{kLoopback, backend.port(), ""};
  const std::string probe = Request("GET", "/probe", route);
  InTurnRun run;
  std::optional<Connection> connection;
  std::size_t answered = 0;  // On this connection.
  const auto retire = [&] {
    const bool closedByServer =
        connection->fault() == Reply::Fault::None && !connection->Reusable();
    if (kept == Kept::Yes && closedByServer) run.keptFor.push_back(answered);
    connection.reset();
    answered = 0;
  };
  while (run.probes < settings.inTurn && !interrupted) {
    ++run.probes;
    if (connection && (kept == Kept::No || !connection->Reusable())) retire();
    const Clock::time_point began = Clock::now();
    const Clock::time_point deadline = began + Span(settings.timeout);
    const bool first = !connection;
    if (first) connection.emplace(route, tls ? &*tls : nullptr, deadline);
    const Reply reply = connection->Ask(probe, deadline);
    const double took = Since(began);
    std::string failure = WhatFailed(reply, settings.timeout);
    if (failure.empty() && reply.body != kProbeAnswer) failure = "answered another body";
    if (!failure.empty()) {
      ++run.failures[failure];
      run.latencies.push_back(kFailed);
    } else {
      ++answered;
      if (kept == Kept::No || !first) run.latencies.push_back(took);
    }
    if (TimedOut(reply.fault) && run.probes < settings.inTurn) {
      const std::size_t left = settings.inTurn - run.probes;
      run.failures["not sent after one timed out"] += left;
      run.latencies.insert(run.latencies.end(), left, kFailed);
      run.probes = settings.inTurn;
    }
  }
  if (connection) retire();
  run.trouble = backend.Stop();
  return run;
}

// "after 5 answers each time", or "after 3 to 5 answers".
std::string ClosedAfter(const std::vector<std::size_t>& keptFor) {
  const auto [fewest, most] = std::ranges::minmax(keptFor);
  if (fewest == most) {
    return most == 1 ? "after each answer" : Format("after {0} answers each time", most);
  }
  return Format("after {0} to {1} answers", fewest, most);
}

// Prints each run and then their medians; whether the server stopped when asked each time.
bool MeasureInTurn(const Settings& settings, BackendProcess::Scheme scheme, Kept kept,
                   std::string_view figure) {
  std::vector<InTurnRun> runs;
  Tally failures;
  std::size_t probes = 0;
  std::vector<std::size_t> keptFor;
  bool sound = true;
  for (int i = 1; i <= settings.repeats && !interrupted; ++i) {
    const InTurnRun& run = runs.emplace_back(ProbeInTurn(settings, scheme, kept));
    std::string line =
        Format("  run {0}: p50 {1}, p99 {2}, max {3} over {4} probes, {5} of {6} failed", i,
               Latency(Percentile(run.latencies, kMedian)),
               Latency(Percentile(run.latencies, kTail)), Latency(Percentile(run.latencies, 1)),
               run.latencies.size(), Total(run.failures), run.probes);
    if (!run.failures.empty()) line += " (" + Reasons(run.failures) + ")";
    if (!run.keptFor.empty()) {
      line += Format("; the server closed the connection {0} times, {1}", run.keptFor.size(),
                     ClosedAfter(run.keptFor));
    }
    std::cout << line << std::endl;
    if (!run.trouble.empty()) std::cout << "  !! the server " << run.trouble << std::endl;
    sound = sound && run.trouble.empty();
    Add(failures, run.failures);
    probes += run.probes;
    keptFor.insert(keptFor.end(), run.keptFor.begin(), run.keptFor.end());
  }
  if (runs.empty()) return true;
  const auto percentile = [](double fraction) {
    return [fraction](const InTurnRun& run) { return Percentile(run.latencies, fraction); };
  };
  std::string line =
      Format("{0}: p50 {1}, p99 {2}, max {3}, {4} of {5} failed (median of {6}", figure,
             Latency(MedianOf(runs, percentile(kMedian))),
             Latency(MedianOf(runs, percentile(kTail))), Latency(MedianOf(runs, percentile(1))),
             Thousands(Total(failures)), Thousands(probes), Runs(runs.size()));
  if (!keptFor.empty()) line += "; the server closed the connection " + ClosedAfter(keptFor);
  std::cout << line << ")" << std::endl;
  if (!failures.empty()) {
    std::cout << Format("!! FAILED: {0}", Reasons(failures)) << std::endl;
  }
  return sound;
}

// The held connections and the server's side of them need many more files open than the usual
// soft limit allows; the hard limit is as far as a program may raise it by itself, unless it may
// raise that too. The server, which raises its own soft limit, inherits both.
void RaiseOpenFileLimit() {
  constexpr rlim_t kWanted = 1 << 16;  // Beside every connection that an attack opens.
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
  const rlimit raised{std::max(limit.rlim_max, kWanted), std::max(limit.rlim_max, kWanted)};
  if (setrlimit(RLIMIT_NOFILE, &raised) == 0) return;
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);
}

template <class Number>
Number Parsed(std::string_view option, const std::string& text) {
  std::istringstream stream(text);
  Number value{};
  if (!(stream >> value) || !stream.eof() || value < Number{}) {
    throw std::invalid_argument(Format("{0} takes a number, not \"{1}\"", option, text));
  }
  return value;
}

// Whether `argument` is an option of the attacks, which is then taken.
bool ParseAttackOption(const std::string& argument, const std::string& value,
                       AttackSettings& attacks) {
  const std::pair<const char*, std::size_t*> counts[] = {
      {"--savers", &attacks.clients},    {"--rounds", &attacks.rounds},
      {"--unread", &attacks.unread},     {"--stalled", &attacks.stalled},
      {"--trickled", &attacks.trickled}, {"--handshakes", &attacks.handshakes},
      {"--waves", &attacks.waves}};
  const std::pair<const char*, double*> times[] = {{"--saving", &attacks.seconds},
                                                   {"--trickle-seconds", &attacks.trickleSeconds},
                                                   {"--hold", &attacks.hold},
                                                   {"--drain-limit", &attacks.drainLimit},
                                                   {"--probe-timeout", &attacks.timeout}};
  for (const auto& [name, count] : counts) {
    if (argument == name) *count = Parsed<std::size_t>(argument, value);
  }
  for (const auto& [name, time] : times) {
    if (argument == name) *time = Parsed<double>(argument, value);
  }
  if (argument == "--scale") {
    if (value != "full") throw std::invalid_argument("--scale takes only \"full\"");
    TakeFullScale(attacks);
  } else if (argument == "--attacks") {
    attacks.names.clear();
    std::istringstream list(value);
    for (std::string name; std::getline(list, name, ',');) {
      if (name == "all") {
        attacks.names.insert(attacks.names.end(), AttackNames().begin(), AttackNames().end());
      } else if (std::ranges::find(AttackNames(), name) != AttackNames().end()) {
        attacks.names.push_back(name);
      } else {
        throw std::invalid_argument("no attack " + name);
      }
    }
  }
  return std::ranges::any_of(counts,
                             [&](const auto& option) { return argument == option.first; }) ||
         std::ranges::any_of(times, [&](const auto& option) { return argument == option.first; }) ||
         argument == "--scale" || argument == "--attacks";
}

Settings ParseSettings(int argc, char** argv) {
  Settings settings;
  std::vector<std::string> positional;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (!argument.starts_with("--")) {
      positional.push_back(argument);
      continue;
    }
    if (i + 1 == argc) throw std::invalid_argument(argument + " needs a value");
    const std::string value = argv[++i];
    if (argument == "--repeats") {
      settings.repeats = Parsed<int>(argument, value);
    } else if (argument == "--clients") {
      settings.clients.clear();
      std::istringstream list(value);
      for (std::string count; std::getline(list, count, ',');) {
        settings.clients.push_back(Parsed<std::size_t>(argument, count));
      }
    } else if (argument == "--seconds") {
      settings.seconds = Parsed<double>(argument, value);
    } else if (argument == "--warm-up") {
      settings.warmUp = Parsed<double>(argument, value);
    } else if (argument == "--held") {
      settings.held = Parsed<std::size_t>(argument, value);
    } else if (argument == "--probes") {
      settings.probes = Parsed<std::size_t>(argument, value);
    } else if (argument == "--in-turn") {
      settings.inTurn = Parsed<std::size_t>(argument, value);
    } else if (argument == "--timeout") {
      settings.timeout = Parsed<double>(argument, value);
    } else if (!ParseAttackOption(argument, value, settings.attacks)) {
      throw std::invalid_argument("no option " + argument);
    }
  }
  if (positional.size() != 2) throw std::invalid_argument("it takes a BACKEND and a RECORD");
  settings.backend = settings.attacks.backend = positional[0];
  settings.record = positional[1];
  return settings;
}

}  // namespace
}  // namespace tovalin

int main(int argc, char** argv) {
  using namespace tovalin;
  Settings settings;
  try {
    settings = ParseSettings(argc, argv);
  } catch (const std::invalid_argument& error) {
    std::cerr << error.what() << "\n\n" << kUsage;
    return kBadUsage;
  }
  RaiseOpenFileLimit();
  signal(SIGINT, Interrupt);
  signal(SIGTERM, Interrupt);
  signal(SIGPIPE, SIG_IGN);
  try {
    std::ifstream file(settings.record);
    const nlohmann::json record = nlohmann::json::parse(file);
    if (!settings.attacks.names.empty()) {
      settings.attacks.record = record.dump();
      const bool made = RunAttacks(settings.attacks);
      if (interrupted) return kInterrupted;
      return made ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    bool sound = true;
    if (!settings.clients.empty()) {
      std::cout << Format(
                       "save+load: each client saves {0} under its own uid and loads it back, "
                       "for {1} s after {2} s of warm-up",
                       std::filesystem::path(settings.record).filename().string(), settings.seconds,
                       settings.warmUp)
                << std::endl;
    }
    for (const std::size_t clients : settings.clients) {
      sound = MeasureSaveAndLoad(settings, record, clients) && sound;
    }
    if (settings.probes > 0) sound = MeasureProbes(settings) && sound;
    if (settings.inTurn > 0) {
      using enum BackendProcess::Scheme;
      sound =
          MeasureInTurn(settings, Http, Kept::Yes, "/probe on a kept connection, 2nd and later") &&
          sound;
      sound =
          MeasureInTurn(settings, Https, Kept::No, "/probe over HTTPS, a new connection each") &&
          sound;
      sound = MeasureInTurn(settings, Https, Kept::Yes,
                            "/probe over HTTPS on a kept connection, 2nd and later") &&
              sound;
    }
    if (interrupted) return kInterrupted;
    return sound ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    std::cerr << "tovalin-backend-load: " << error.what() << std::endl;
    return EXIT_FAILURE;
  }
}
