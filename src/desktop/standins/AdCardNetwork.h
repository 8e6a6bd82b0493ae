#pragma once

#include "platform/AdNetwork.h"

namespace tovalin {

class Replies;
class Settings;

// Stands in for the ad network that the game asks directly. Its videos load after the same delay
// and fail in the same ways as the cards of `AdCard`, by the settings under "standIns.ads".
class AdCardNetwork : public AdNetwork {
 public:
  AdCardNetwork(const Settings& settings, Replies& replies)
      : settings_(settings), replies_(replies) {}

  void SetDataProcessingOptions(const std::vector<std::string>& options) override {
    options_ = options;
  }
  void Initialise() override { initialised_ = true; }
  bool IsInitialised() const override { return initialised_; }

  std::unique_ptr<RewardedVideo> MakeRewardedVideo(const std::string& placement,
                                                   RewardedVideo::Handlers handlers) override;

 private:
  const Settings& settings_;
  Replies& replies_;
  std::vector<std::string> options_;
  bool initialised_ = false;
};

}  // namespace tovalin
