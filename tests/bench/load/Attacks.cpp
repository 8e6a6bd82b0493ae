#include "bench/load/Attacks.h"

#include <sys/resource.h>

#include <functional>
#include <iostream>
#include <latch>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <thread>

#include "base/Format.h"
#include "bench/load/Attack.h"
#include "bench/load/Requests.h"
#include "bench/load/StalledRequests.h"

namespace tovalin {
namespace {

using namespace std::chrono_literals;

// The address space of a server that the attack does not limit, so that one which runs away is
// killed before the machine runs short.
constexpr rlim_t kRunawayLimit = 8ULL << 30;
constexpr rlim_t kAbortLimit = 400ULL << 20;
constexpr rlim_t kTrickleLimit = 3ULL << 30;
constexpr std::size_t kSaveBytes = 1 << 20;  // The most that a body may hold.
constexpr std::size_t kLoadBytes = 900'000;  // A record that is kept, and then loaded.
constexpr double kTrickleRate = 10 << 10;    // Bytes a second, which the server accepts.
constexpr double kPrompt = 0.5;              // Seconds within which a probe is answered promptly.
constexpr auto kConnectTime = 60s;           // For every stalled connection to connect.
constexpr auto kHoldStep = 50ms;
constexpr std::size_t kRaceReaders = 5;  // In each round of the account race, beside the delete.
constexpr std::size_t kRaceLinks = 2;    // Of those readers, the ones that link a player.

BackendProcess::Options Limited(rlim_t addressSpace) {
  return {.addressSpace = addressSpace, .keepLog = true};
}

// The record under `uid`, grown to about `size` bytes by a field that the game does not know: a
// long array of zeros, which makes many values of a few bytes, or a long text, which makes one.
enum class Padding { Zeros, Text };

std::string Padded(const std::string& record, const std::string& uid, Padding padding,
                   std::size_t size) {
  nlohmann::json json = nlohmann::json::parse(record);
  json["uid"] = uid;
  std::string text = json.dump();
  text.pop_back();  // Its closing brace.
  text += padding == Padding::Zeros ? R"(,"zeros":[0)" : R"(,"notes":")";
  const std::size_t end = size - 2;  // Before the closing brackets.
  if (padding == Padding::Zeros) {
    while (text.size() + 2 <= end) text += ",0";
    text += "]}";
  } else {
    text.append(end - std::min(end, text.size()), 'a');
    text += "\"}";
  }
  return text;
}

// "saves answered 200", "loads cut off".
std::string Said(std::string_view what, const Reply& reply, double timeout) {
  const std::string failure = WhatFailed(reply, timeout);
  return std::string(what) + " " + (failure.empty() ? "answered 200" : failure);
}

Account SignIn(const Route& route, double timeout) {
  const Reply reply = Exchange(route, Request("POST", "/auth1/anonymous", route, "", kForm),
                               Clock::now() + Span(timeout));
  const std::optional<Account> account = AccountIn(reply);
  if (!account) throw std::runtime_error("a sign-in " + WhatFailed(reply, timeout));
  return *account;
}

// Saves `record` for the account, which the server must keep.
void Keep(const Route& route, const Account& account, const std::string& record, double timeout) {
  const Reply reply =
      Exchange(route, SaveRequest(route, account, record), Clock::now() + Span(timeout));
  const std::string failure = WhatFailed(reply, timeout);
  if (!failure.empty()) {
    throw std::runtime_error(
        Format("the save of a record of {0} bytes {1}: {2}", record.size(), failure, reply.body));
  }
}

// Waits until `until`, or `done`, or the attack can go no further.
void Hold(Attack& attack, Clock::time_point until, const std::function<bool()>& done = nullptr) {
  while (Clock::now() < until && attack.Going() && !(done && done())) {
    std::this_thread::sleep_for(kHoldStep);
  }
}

// "the server cut 300 after 5.0 s at the median, 5.3 s at most", or that it cut none.
std::string CutAfter(const std::vector<double>& closedAfter) {
  if (closedAfter.empty()) return "the server cut none";
  return Format("the server cut {0} after {1} at the median, {2} at most",
                Thousands(closedAfter.size()), Latency(Percentile(closedAfter, kMedian)),
                Latency(Percentile(closedAfter, 1)));
}

std::size_t LinesWith(const std::string& log, std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) {
    ++count;
  }
  return count;
}

// Keeps the connections of `plan` for `seconds` once all have connected, or until the server has
// ended them all, and reports.
void HoldStalled(Attack& attack, StalledRequests::Plan plan, double seconds) {
  const std::size_t count = plan.count;
  StalledRequests requests(std::move(plan));
  Hold(attack, Clock::now() + kConnectTime, [&] { return requests.connected() == count; });
  const Clock::time_point held = Clock::now();
  Hold(attack, held + Span(seconds), [&] { return requests.ended() == count; });
  const StalledRequests::Outcome outcome = requests.Stop();
  attack.Report(outcome.tally, Format("{0} sent, then held for {1} s; {2}",
                                      Mebibytes(static_cast<double>(requests.bytesSent())),
                                      Fixed(Since(held), 1), CutAfter(outcome.closedAfter)));
}

// Clients that each save a record of 1 MiB, an array of zeros, and load one of 0.9 MB, under an
// address space where the two together can run the server out of memory.
void Abort(const AttackSettings& settings) {
  Attack attack(Format("abort, {0} clients saving 1 MiB and loading 0.9 MB, under 400 MiB of "
                       "address space",
                       settings.clients),
                settings.backend, Limited(kAbortLimit), settings.timeout);
  const Route& route = attack.route();
  struct Client {
    std::string save;
    std::string load;
    std::string kept;
    Tally tally;
  };
  std::vector<Client> clients(settings.clients);
  try {
    for (Client& client : clients) {
      const Account saver = SignIn(route, settings.timeout);
      const Account loader = SignIn(route, settings.timeout);
      client.kept = Padded(settings.record, loader.uid, Padding::Text, kLoadBytes);
      Keep(route, loader, client.kept, settings.timeout);
      client.save =
          SaveRequest(route, saver, Padded(settings.record, saver.uid, Padding::Zeros, kSaveBytes));
      client.load = LoadRequest(route, loader);
    }
  } catch (const std::runtime_error&) {
    Hold(attack, Clock::now() + 1s);  // Until the watch has seen whether the server died.
    if (attack.watch().alive()) throw;
    return attack.Report({}, "while the clients were signing in and saving what they load");
  }
  const Clock::time_point end = Clock::now() + Span(settings.seconds);
  {
    std::vector<std::jthread> threads;
    threads.reserve(clients.size());
    for (Client& client : clients) {
      threads.emplace_back([&] {
        // Until no server listens any more, if it comes to that.
        bool listening = true;
        while (Clock::now() < end && attack.Going() && listening) {
          const Reply saved = Exchange(route, client.save, Clock::now() + Span(settings.timeout));
          ++client.tally[Said("saves", saved, settings.timeout)];
          const Reply loaded = Exchange(route, client.load, Clock::now() + Span(settings.timeout));
          const bool other =
              WhatFailed(loaded, settings.timeout).empty() && loaded.body != client.kept;
          ++client.tally[other ? "loads gave back another record"
                               : Said("loads", loaded, settings.timeout)];
          listening = saved.fault != Reply::Fault::Refused && loaded.fault != Reply::Fault::Refused;
        }
      });
    }
  }
  Tally tally;
  for (const Client& client : clients) Add(tally, client.tally);
  attack.Report(tally);
}

// Rounds in which a new account is read by five connections, two of which link a player to it,
// while a sixth deletes it.
void AccountRace(const AttackSettings& settings) {
  Attack attack(Format("account race, {0} rounds of {1} requests reading an account as it is "
                       "deleted",
                       Thousands(settings.rounds), kRaceReaders),
                settings.backend, Limited(kRunawayLimit), settings.timeout);
  const Route& route = attack.route();
  Tally tally;
  for (std::size_t round = 0; round < settings.rounds && attack.Going(); ++round) {
    const Account account = SignIn(route, settings.timeout);
    std::vector<std::pair<std::string, std::string>> requests = {
        {"deletes", Request("POST", "/auth1/delete", route, account.token, kForm)}};
    for (std::size_t i = 0; i < kRaceReaders; ++i) {
      if (i < kRaceLinks) {
        const std::string form = Format("player=race-{0}-{1}&secret=secret", round, i);
        requests.emplace_back("links",
                              Request("POST", "/auth1/link", route, account.token, kForm, form));
      } else {
        requests.emplace_back("account reads",
                              Request("GET", "/auth1/account", route, account.token));
      }
    }
    std::vector<std::string> said(requests.size());
    std::latch ready(static_cast<std::ptrdiff_t>(requests.size()));
    {
      std::vector<std::jthread> threads;
      for (std::size_t i = 0; i < requests.size(); ++i) {
        threads.emplace_back([&, i] {
          ready.arrive_and_wait();
          const Reply reply =
              Exchange(route, requests[i].second, Clock::now() + Span(settings.timeout));
          said[i] = Said(requests[i].first, reply, settings.timeout);
        });
      }
    }
    for (const std::string& outcome : said) ++tally[outcome];
  }
  attack.Report(tally);
}

// Each connection loads a record of 0.9 MB and never reads the answer.
void UnreadAnswers(const AttackSettings& settings) {
  Attack attack(
      Format("unread answers, {0} loads of 0.9 MB never read", Thousands(settings.unread)),
      settings.backend, Limited(kRunawayLimit), settings.timeout);
  const Route& route = attack.route();
  const Account account = SignIn(route, settings.timeout);
  Keep(route, account, Padded(settings.record, account.uid, Padding::Text, kLoadBytes),
       settings.timeout);
  HoldStalled(attack,
              {.route = route,
               .count = settings.unread,
               .start = LoadRequest(route, account),
               .read = false},
              settings.hold);
}

// Clients that each send a save of 1 MiB on a new connection and close it at once, unread; then
// how long the server goes on with the saves whose senders have left.
void Queue(const AttackSettings& settings) {
  BackendProcess::Options options = Limited(kRunawayLimit);
  options.logRequests = true;  // Each save that is worked out logs a line.
  Attack attack(Format("queue, {0} clients saving 1 MiB and leaving at once, for {1} s",
                       settings.clients, settings.seconds),
                settings.backend, options, settings.timeout);
  const Route& route = attack.route();
  std::vector<std::string> saves;
  for (std::size_t i = 0; i < settings.clients; ++i) {
    const Account account = SignIn(route, settings.timeout);
    saves.push_back(SaveRequest(route, account,
                                Padded(settings.record, account.uid, Padding::Zeros, kSaveBytes)));
  }
  std::vector<Tally> tallies(settings.clients);
  const Clock::time_point end = Clock::now() + Span(settings.seconds);
  {
    std::vector<std::jthread> threads;
    for (std::size_t i = 0; i < settings.clients; ++i) {
      threads.emplace_back([&, i] {
        while (Clock::now() < end && attack.Going()) {
          const Clock::time_point deadline = Clock::now() + Span(settings.timeout);
          Connection connection(route, nullptr, deadline);
          Reply::Fault fault = connection.Send(saves[i], deadline);
          // Until the server has taken it all, so that none of it waits in this machine's buffers.
          if (fault == Reply::Fault::None) fault = connection.AwaitTaken(deadline);
          ++tallies[i][fault == Reply::Fault::None
                           ? "saves sent whole and left"
                           : "saves " + WhatFailed({.fault = fault}, settings.timeout)];
        }
      });
    }
  }
  const Clock::time_point stopped = Clock::now();
  const std::string_view saved = "saveGameData 200";  // As the log has it.
  const std::size_t savedBefore = LinesWith(attack.backend().log(), saved);
  std::optional<Clock::time_point> prompt;
  while (!prompt && attack.Alive() && Clock::now() < stopped + Span(settings.drainLimit)) {
    std::this_thread::sleep_for(kHoldStep);
    prompt = attack.prober().FirstPrompt(stopped, kPrompt);
  }
  const std::size_t savedAfter = LinesWith(attack.backend().log(), saved) - savedBefore;
  Tally tally;
  for (const Tally& each : tallies) Add(tally, each);
  const std::string drained =
      prompt ? Format("{0} s after they stopped",
                      Fixed(std::chrono::duration<double>(*prompt - stopped).count(), 1))
             : Format("not within {0} s of their stop", settings.drainLimit);
  attack.Report(tally, Format("the server saved {0} records after the clients had stopped, and "
                              "/probe was answered within {1} s again {2}",
                              Thousands(savedAfter), kPrompt, drained));
}

// Connections that each announce a body of 1 MiB for a save and send `atOnce` bytes of it, then
// the rest at `rate` bytes a second but never its last byte.
StalledRequests::Plan SlowBodies(const Route& route, const Account& account, std::size_t count,
                                 std::size_t atOnce, double rate) {
  return {.route = route,
          .count = count,
          .start = RequestHead("PUT", "/api1/main/saveGameData", route, account.token, kJson,
                               kSaveBytes) +
                   std::string(atOnce, '0'),
          .trickleRate = rate,
          .trickleLimit = kSaveBytes - 1 - atOnce};
}

// Each connection sends all but a byte at once, and then nothing.
void StalledBodies(const AttackSettings& settings) {
  Attack attack(
      Format("stalled bodies, {0} of 1 MiB less a byte, then silence", Thousands(settings.stalled)),
      settings.backend, Limited(kRunawayLimit), settings.timeout);
  const Account account = SignIn(attack.route(), settings.timeout);
  HoldStalled(attack, SlowBodies(attack.route(), account, settings.stalled, kSaveBytes - 1, 0),
              settings.hold);
}

// Under an address space of 3 GiB.
void TrickledBodies(const AttackSettings& settings) {
  Attack attack(Format("trickled bodies, {0} at 10 KiB a second for {1} s, under 3 GiB of "
                       "address space",
                       Thousands(settings.trickled), settings.trickleSeconds),
                settings.backend, Limited(kTrickleLimit), settings.timeout);
  const Account account = SignIn(attack.route(), settings.timeout);
  HoldStalled(attack, SlowBodies(attack.route(), account, settings.trickled, 0, kTrickleRate),
              settings.trickleSeconds);
}

// Waves of connections over HTTPS that each send a ClientHello less its last byte; each wave is
// kept until the server has closed it, or for as long as stalled connections are held.
void HalfHandshakes(const AttackSettings& settings) {
  BackendProcess::Options options = Limited(kRunawayLimit);
  options.scheme = BackendProcess::Scheme::Https;
  Attack attack(Format("half handshakes, {0} waves of {1} ClientHellos less a byte", settings.waves,
                       Thousands(settings.handshakes)),
                settings.backend, options, settings.timeout);
  std::string hello = attack.tls()->Hello();
  hello.pop_back();
  StalledRequests::Outcome outcome;
  std::string left;
  for (std::size_t wave = 0; wave < settings.waves && attack.Going(); ++wave) {
    StalledRequests hellos({.route = attack.route(), .count = settings.handshakes, .start = hello});
    Hold(attack, Clock::now() + kConnectTime,
         [&] { return hellos.connected() == settings.handshakes; });
    Hold(attack, Clock::now() + Span(settings.hold),
         [&] { return hellos.ended() == settings.handshakes; });
    const StalledRequests::Outcome waved = hellos.Stop();
    Add(outcome.tally, waved.tally);
    outcome.closedAfter.insert(outcome.closedAfter.end(), waved.closedAfter.begin(),
                               waved.closedAfter.end());
    Hold(attack, Clock::now() + 1s);
    left += (left.empty() ? "" : ", ") + Mebibytes(static_cast<double>(attack.watch().resident()));
  }
  attack.Report(outcome.tally, Format("{0}; resident a second after each wave: {1}",
                                      CutAfter(outcome.closedAfter), left));
}

using Run = void (*)(const AttackSettings&);

const std::vector<std::pair<std::string_view, Run>>& Attacks() {
  static const std::vector<std::pair<std::string_view, Run>> attacks = {
      {"abort", Abort},
      {"account-race", AccountRace},
      {"unread-answers", UnreadAnswers},
      {"queue", Queue},
      {"stalled-bodies", StalledBodies},
      {"trickled-bodies", TrickledBodies},
      {"half-handshakes", HalfHandshakes}};
  return attacks;
}

}  // namespace

const std::vector<std::string_view>& AttackNames() {
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> all;
    for (const auto& [name, run] : Attacks()) all.push_back(name);
    return all;
  }();
  return names;
}

void TakeFullScale(AttackSettings& settings) {
  settings.clients = 8;
  settings.seconds = 30;
  settings.rounds = 250;
  settings.unread = 1500;
  settings.stalled = 3000;
  settings.trickled = 3000;
  settings.trickleSeconds = 60;
  settings.handshakes = 15000;
  settings.waves = 3;
  settings.hold = 20;
  settings.drainLimit = 150;
}

bool RunAttacks(const AttackSettings& settings) {
  bool sound = true;
  for (const auto& [name, run] : Attacks()) {
    if (std::ranges::find(settings.names, name) == settings.names.end()) continue;
    if (ExchangesCancelled()) return false;
    try {
      run(settings);
    } catch (const std::exception& error) {
      std::cout << name << ": could not be made: " << error.what() << std::endl;
      sound = false;
    }
  }
  return sound && !ExchangesCancelled();
}

}  // namespace tovalin
