#include "desktop/standins/StoreListing.h"

#include "base/Json.h"
#include "platform/HttpClient.h"
#include "platform/Settings.h"

namespace tovalin {

StoreListing::StoreListing(const Settings& settings, HttpClient& http, std::string installedVersion)
    : settings_(settings), http_(http), installedVersion_(std::move(installedVersion)) {}

void StoreListing::Check(std::function<void(std::optional<UpdateInfo>)> onAnswer) {
  HttpRequest request{.url = settings_.Text("backend.url") +
                             "/store1/update?version=" + HttpClient::Escape(installedVersion_)};
  pending_.push_back({http_.Send(std::move(request)), std::move(onAnswer)});
}

void StoreListing::Deliver() {
  std::vector<Pending> ended;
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
  const Json* priority = reply->Find("priority");
  const Json* staleness = reply->Find("stalenessDays");
  if (!available || !available->As<bool>() || !priority || !priority->Number()) return std::nullopt;
  UpdateInfo info{.available = *available->As<bool>(),
                  .priority = static_cast<int>(*priority->Number())};
  if (staleness && staleness->Number() && *staleness->Number() >= 0) {
    info.stalenessDays = static_cast<int>(*staleness->Number());
  }
  return info;
}

}  // namespace tovalin
