#pragma once

#include <array>

#include "engine/Component.h"
#include "game/online/ads/AdSlot.h"
#include "game/online/ads/ZUVStatus.h"

namespace tovalin {

class ADButton;
class AddCatEnergy;
class BoxButton;
class BoxOpen;
class ClickEffect;
class GameSaveLoad;
class IZUVAdManager;
class LetterManager;
class MissionManager;
class MoneyCalVal;
class OutingManager;
class ReturnManager;
class ShopManager;
class TestCheck;

// Shows rewarded ads and pays for them. The service's events are only recorded where they arrive;
// the reward and the payment are handed out in the next frame, and stored as soon as they are. With
// ads removed, a press pays at once, without an ad. A reward or a close for no ad being shown is
// ignored, and an ad pays once.
class ZUVAdManager : public Component {
 public:
  void SetAdManager(IZUVAdManager* adapter);
  // Wires the slots' buttons, the free box button's two actions among them, and starts the timer.
  void InitZUVAdManager();

  bool CheckADLoaded(AdSlot num) const;
  void OnClickAdButton(AdSlot num);
  void ShowAdOrLoadAd(AdSlot num);
  void PopUpAdErrorMessage(AdSlot num, ZUVStatus::AdError errorCode) const;
  // A cooldown is over: its stamp goes.
  void RemoveAdTimeToStopWaitting(AdSlot num);

  // The slots' load state, for the adapter.
  bool GetAdLoading(int adNum) const;
  void SetAdLoading(int adNum, bool isAdLoading);
  bool isAdRetryDelay(int adNum) const;

  // The service's events, as the adapter reports them.
  void OnAdLoaded(int adNum);
  void OnAdFailedToLoad(int adNum);
  void ReportNetworkError(int adNum);
  void OnAdOpening(int adNum);
  void OnAdFailedToShow(int adNum);
  void OnUserGetReward(int adNum);
  void OnAdClosed(int adNum);

  // Hands out what the service has reported.
  void MainThreadAction();

  MissionManager* mm = nullptr;
  TestCheck* tc = nullptr;
  ReturnManager* rm = nullptr;
  ClickEffect* ce = nullptr;
  Object* adLoadingBack = nullptr;  // Covers the screen from the press until the ad is up.
  GameSaveLoad* gsl = nullptr;
  OutingManager* om = nullptr;
  LetterManager* lm = nullptr;
  AddCatEnergy* ace = nullptr;
  MoneyCalVal* mcv = nullptr;
  ShopManager* sm = nullptr;
  BoxOpen* bo = nullptr;
  IZUVAdManager* adManager = nullptr;
  std::array<ADButton*, kAdSlotCount> adBtns{};  // A slot whose window is not built has none.
  BoxButton* boxBtn = nullptr;  // The free box button, which an ad button pays for.

  int adCnt = 0;  // The ads that have paid in this run.
  int watchingNum = -1;
  bool loadingShowAd = false;
  bool adLoaded = false;
  bool adClosed = false;
  bool adReward = false;
  bool gotReward = false;
  bool isInternetConnected = true;
  float internetRecheckDelay = 15;

 private:
  REFERENCES(mm, tc, rm, ce, adLoadingBack, gsl, om, lm, ace, mcv, sm, bo);

  void OnStart() override { InitZUVAdManager(); }
  void OnFrame() override { MainThreadAction(); }

  Routine AdTimmer();
  bool IsRemoved() const;
  ADButton* ButtonOf(int adNum) const;
  void Reward(AdSlot slot);
  void Closed(AdSlot slot, bool rewarded);
  void StampCooldown(AdSlot slot);
  // The free box button's action while it holds stored boxes.
  void TakeFreeBox();
  // Whether an event about `adNum` belongs to the ad being shown.
  bool IsWatching(int adNum) const { return watchingNum >= 0 && adNum == watchingNum; }

  bool rewardHandedOut_ = false;  // The ad being shown has paid its reward.
  // The capture flag was raised for this show, and the ad came up. An ad that never comes up
  // pauses nothing, so no resume would lower the flag and the next absence would not count.
  bool raisedCapture_ = false;
  bool displayed_ = false;
};

}  // namespace tovalin
