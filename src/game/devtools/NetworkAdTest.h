#pragma once

#include <memory>

#include "engine/Component.h"
#include "platform/AdNetwork.h"

namespace tovalin {

class Button;
class Label;

// Loads one rewarded video straight from a single ad network, and tells in its log whether the
// network was ready, whether the video is valid and how the load ended. It shows no ad.
class NetworkAdTest : public Component {
 public:
  static constexpr const char* kPlacement = "4528137694051823_8301946275513048";

  void LoadRewardedVideo();

  Label* logText = nullptr;
  Button* initImg = nullptr;  // Not used.
  // None until a load; it goes with the panel.
  std::unique_ptr<AdNetwork::RewardedVideo> rewardedVideoAd;

 private:
  REFERENCES(logText);

  void OnCreate() override;
  std::string Readiness() const;
};

}  // namespace tovalin
