/*
 * Gets the two gem amounts from the backend or from a cache shared across the run, and tells
 * listeners when the attempt has ended. Init starts the routine, which fills this component's own
 * copy; TryGetGemData reads that copy, or the built-in amounts until there is one.
 */
#include "game/online/prompts/ZUVRemoteConfigManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "base/Json.h"
#include "engine/Clock.h"
#include "engine/Runtime.h"
#include "game/online/backend/Server.h"
#include "platform/HttpClient.h"
#include "platform/Platform.h"
#include "platform/Settings.h"

namespace tovalin {
namespace {

// What the last fetch that succeeded got, for the whole run.
struct FetchedValues {
  // Empty until a fetch has succeeded, which keeps the zeros below from being taken for real
  // amounts.
  std::optional<DateTime> at;
  std::array<int, 2> values{};
};

FetchedValues& Cache() { return Runtime::Current().Shared<FetchedValues>(); }

bool IsFresh(const FetchedValues& cache, DateTime now) {
  if (!cache.at) return false;
  const double days = (now - *cache.at).TotalDays();
  // A negative age means the clock was set back, and counts as stale. An answer 23 hours old is
  // still used; at exactly 24 hours it is asked for again.
  return days >= 0 && days < ZUVRemoteConfigManager::kCacheDays;
}

// A whole number that fits in an int; a key that the answer lacks counts as 0.
int WholeNumber(const Json& values, const char* key) {
  // The order matters: converting a NaN or an out-of-range double to int is undefined, so both are
  // dealt with before the cast. For example 12.9 gives 12, and 3000000000 gives 2147483647.
  const Json* found = values.Find(key);
  const double number = found ? found->Number().value_or(0) : 0;
  if (!std::isfinite(number)) return 0;
  constexpr double kLowest = std::numeric_limits<int>::min();
  constexpr double kHighest = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(std::trunc(number), kLowest, kHighest));
}

// The values of an answer, or none for a failed fetch.
std::optional<std::array<int, 2>> Read(const HttpResult& result) {
  if (result.kind != HttpResult::Kind::Answer) return std::nullopt;
  const std::optional<Json> values = Json::Parse(result.text);
  if (!values || !values->As<Json::Object>()) return std::nullopt;
  std::array<int, 2> read{};
  for (std::size_t id = 0; id < read.size(); ++id) {
    read[id] = WholeNumber(*values, ZUVRemoteConfigManager::kKeys[id]);
  }
  return read;
}

}  // namespace

void ZUVRemoteConfigManager::Init() { StartRoutine(Fetch()); }

Routine ZUVRemoteConfigManager::Fetch() {
  FetchedValues& cache = Cache();
  std::optional<std::array<int, 2>> fetched;
  if (IsFresh(cache, clock().UtcNow())) {
    fetched = cache.values;
    // The wait lets Init return before the event is raised, as it does when the server is asked.
    co_await NextFrame();
  } else {
    HttpRequest request{.url = platform().settings.Text("backend.url") + "/config1/values"};
    if (!Server::token().empty()) {
      request.headers.emplace_back("Authorization", "Bearer " + Server::token());
    }
    const std::shared_ptr<const HttpCall> call = platform().http.Send(std::move(request));
    // The lambda holds its own share of the call, so the call lives as long as the wait does.
    const Wait answered = Until([call] { return call->done(); });
    co_await answered;
    fetched = Read(call->result);
    // Written on success only, so a failed fetch is not cached and the next Init asks again.
    if (fetched) cache = {.at = clock().UtcNow(), .values = *fetched};
  }
  if (fetched) {
    values_ = *fetched;
    isInit_ = true;
  }
  onGetRemoteConfigData.Raise();
}

std::optional<int> ZUVRemoteConfigManager::TryGetGemData(int id) const {
  if (id < 0 || id >= static_cast<int>(values_.size())) return std::nullopt;
  // Before a fetch has succeeded, id 1 gives 1000. Afterwards a key missing from the answer gives
  // 0, not none, which the mailbox treats as nothing to pay and not as an error.
  return isInit_ ? values_[id] : kBuiltInGems[id];
}

}  // namespace tovalin
