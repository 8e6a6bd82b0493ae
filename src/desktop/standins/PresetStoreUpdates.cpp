#include "desktop/standins/PresetStoreUpdates.h"

#include <algorithm>

#include "desktop/standins/Replies.h"
#include "platform/Settings.h"

namespace tovalin {

void PresetStoreUpdates::Check(std::function<void(std::optional<UpdateInfo>)> onAnswer) {
  // Read when asked, as a store answers with what it knows at the time.
  replies_.After(settings_.Number("standIns.storeUpdate.delaySeconds"),
                 [answer = Answer(), onAnswer = std::move(onAnswer)] { onAnswer(answer); });
}

std::optional<UpdateInfo> PresetStoreUpdates::Answer() const {
  if (settings_.Flag("standIns.storeUpdate.unreachable")) return std::nullopt;
  UpdateInfo info{.available = settings_.Flag("standIns.storeUpdate.available")};
  if (!info.available) return info;
  info.priority = settings_.Int("standIns.storeUpdate.priority");
  // A store counts whole days.
  constexpr double kLongest = 1e6;
  const double daysOut = settings_.Number("standIns.storeUpdate.daysOut");
  if (daysOut >= 0) info.stalenessDays = static_cast<int>(std::min(daysOut, kLongest));
  return info;
}

}  // namespace tovalin
