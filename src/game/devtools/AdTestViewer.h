#pragma once

#include <string>

#include "engine/Component.h"
#include "platform/RewardedAds.h"

namespace tovalin {

class Button;
class IZUVAdManager;
class Label;

// Tries the ad service outside the game, on the object of the ad adapter in its test mode: its
// buttons start the service and load the ad of a slot, and the adapter reports here each load and
// each failure, network by network, which are added to the log. No reward is paid.
class AdTestViewer : public Component {
 public:
  static constexpr int kSlots = 6;

  void InitAd();
  void LoadAd(int adNum);
  void DeleteLog();

  void OnAdLoadedMediation(const std::string& adUnitId, const RewardedAds::AdInfo& info);
  void OnAdLoadedFailMediation(const std::string& adUnitId, const RewardedAds::AdError& error);
  void OnInitMediation(bool initialised);

  IZUVAdManager* mam = nullptr;  // The adapter on the same object.
  Label* logText = nullptr;
  Button* initImg = nullptr;

 private:
  REFERENCES(logText, initImg);

  void OnCreate() override;
  void Append(const std::string& text);
  void AppendWaterfall(const RewardedAds::Waterfall& waterfall);
};

}  // namespace tovalin
