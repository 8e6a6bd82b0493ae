#pragma once

#include "platform/StoreUpdates.h"

namespace tovalin {

class Replies;
class Settings;

// Stands in for the store's news of updates with the one that the settings under
// "standIns.storeUpdate" describe: none unless "available" is set, with its "priority" and the
// "daysOut" since it came out (a negative number for a store that does not tell). The answer comes
// "delaySeconds" after the question; with "unreachable" set it is that the store could not tell.
class PresetStoreUpdates : public StoreUpdates {
 public:
  PresetStoreUpdates(const Settings& settings, Replies& replies)
      : settings_(settings), replies_(replies) {}

  void Check(std::function<void(std::optional<UpdateInfo>)> onAnswer) override;

 private:
  std::optional<UpdateInfo> Answer() const;

  const Settings& settings_;
  Replies& replies_;
};

}  // namespace tovalin
