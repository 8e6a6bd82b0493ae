/*
 * Each check becomes an HTTP call to the backend, kept in a list with its callback until Deliver
 * finds the call done. Deliver then turns the reply's JSON into an UpdateInfo through Read and
 * hands it over, so callbacks run only inside Deliver and never inside Check.
 */
#include "desktop/standins/StoreListing.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Json.h"
#include "platform/HttpClient.h"
#include "platform/Settings.h"

namespace tovalin {
namespace {

// A number of the answer as a whole one within an int's range; none for anything else.
std::optional<int> WholeNumber(const Json* value) {
  const std::optional<double> number = value ? value->Number() : std::nullopt;
  if (!number || !std::isfinite(*number)) return std::nullopt;
  constexpr double kLowest = std::numeric_limits<int>::min();
  constexpr double kHighest = std::numeric_limits<int>::max();
  // Clamping comes before the cast because converting a double outside int's range is undefined.
  // So 3.9 gives 3, and 1e12 gives 2147483647.
  return static_cast<int>(std::clamp(std::trunc(*number), kLowest, kHighest));
}

}  // namespace

StoreListing::StoreListing(const Settings& settings, HttpClient& http, std::string installedVersion)
    : settings_(settings), http_(http), installedVersion_(std::move(installedVersion)) {}

void StoreListing::Check(std::function<void(std::optional<UpdateInfo>)> onAnswer) {
  HttpRequest request{.url = settings_.Text("backend.url") +
                             "/store1/update?version=" + HttpClient::Escape(installedVersion_)};
  pending_.push_back({http_.Send(std::move(request)), std::move(onAnswer)});
}

void StoreListing::Deliver() {
  std::vector<Pending> ended;
  // Ended checks leave the list before any callback runs, since a callback may call Check, which
  // adds to pending_ and could invalidate a loop over it.
  std::erase_if(pending_, [&ended](Pending& pending) {
    if (!pending.call->done()) return false;
    ended.push_back(std::move(pending));
    return true;
  });
  for (Pending& pending : ended) {
    const HttpResult& result = pending.call->result;
    pending.onAnswer(result.kind == HttpResult::Kind::Answer ? Read(result.text) : std::nullopt);
  }
}

std::optional<UpdateInfo> StoreListing::Read(std::string_view text) {
  const std::optional<Json> reply = Json::Parse(text);
  if (!reply) return std::nullopt;
  const Json* available = reply->Find("available");
  const std::optional<int> priority = WholeNumber(reply->Find("priority"));
  const std::optional<int> staleness = WholeNumber(reply->Find("stalenessDays"));
  // The priority is required even when no update is available; a missing or negative staleness
  // merely leaves that field unset.
  if (!available || !available->As<bool>() || !priority) return std::nullopt;
  UpdateInfo info{.available = *available->As<bool>(), .priority = *priority};
  if (staleness && *staleness >= 0) info.stalenessDays = staleness;
  return info;
}

}  // namespace tovalin
