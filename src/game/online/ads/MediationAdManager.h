#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "game/online/ads/IZUVAdManager.h"
#include "platform/RewardedAds.h"

namespace tovalin {

class AdTestViewer;
class GameSaveLoad;

// Connects the ad manager to the device's ad service. Each slot has an ad unit of its own, from one
// of three sets: for players in Russia, and for devices with more or less than 4000 MB of memory.
//
// In test mode it serves the ad test viewer instead of the controller: it loads nothing by itself,
// hands each load and failure to the viewer and pays no reward. It then works without a controller
// and without the player record, reading the game's language as not Russian.
class MediationAdManager : public Component, public IZUVAdManager, public RewardedAds::Listener {
 public:
  // The store's currency, once it is known. One that comes after the start changes nothing.
  void OnIapInitialized(const std::string& isoCurrencyCode);

  const std::vector<std::string>& SetAdUnit(bool isRussia);
  std::string GetAdUnitId(int adNum) const;
  int GetAdUnitNum(const std::string& adUnitId) const;

  // Has the service's events come here, the result of its start among them.
  void RegisterAdEventHandlers();
  void OnInitAdSdk(RewardedAds::Initialisation result);

  bool IsAdReadyToShow(int adNum) const override;
  void InitAdPlugin(ZUVAdManager* manager, int adsCount) override;
  bool IsInitialized() const override { return isInit; }
  void LoadAdManaged(int adNum) override;
  void ShowAdManaged(int adNum) override;

  void OnInitialised(RewardedAds::Initialisation result) override { OnInitAdSdk(result); }
  void OnLoaded(const std::string& unit, const RewardedAds::AdInfo& info) override;
  void OnLoadFailed(const std::string& unit, const RewardedAds::AdError& error) override;
  void OnDisplayed(const std::string& unit) override;
  void OnDisplayFailed(const std::string& unit) override;
  void OnClicked(const std::string& unit) override;
  void OnHidden(const std::string& unit) override;
  void OnRewarded(const std::string& unit) override;
  void OnRevenuePaid(const std::string& unit, const RewardedAds::Revenue& revenue) override;

  bool isTest = false;
  // Both are needed unless in test mode.
  ZUVAdManager* adm = nullptr;
  GameSaveLoad* gsl = nullptr;
  std::string sdkAPI;                  // The account's key with the service, from the settings.
  AdTestViewer* testViewer = nullptr;  // Only in test mode.
  bool isStopped = false;  // The service is not set up: nothing is ever asked of it again.
  bool isInit = false;
  int maxAdCnt = 6;

 private:
  void OnCreate() override;
  void OnDestroy() override;

  std::vector<std::string> maxAdUnitIds_;
  bool isIsoCurrencyIsRu_ = false;
  bool isSystemLangIsRu_ = false;
  bool starting_ = false;
};

}  // namespace tovalin
