#pragma once

#include <optional>
#include <vector>

#include "base/DateTime.h"
#include "engine/Component.h"
#include "game/online/ads/AdSlot.h"
#include "game/online/ads/ZUVStatus.h"

namespace tovalin {

class Animator;
class BoxButton;
class Button;
class Label;
class ShopWin;
class ZUVAdManager;

// The button of one ad slot. It keeps the slot's load state, shows a spinner until the ad is ready
// and, for a slot with a cooldown, counts the cooldown down in place of its caption.
class ADButton : public Component {
 public:
  ADButton() { ZUVStatus::AdTimmer::Number(); }

  // Refreshes with whether the slot's ad is ready now.
  void SetAdButtonAvailableSetting();
  void SetAdButtonAvailableSetting(bool adLoaded) { RefreshAdButtonAvailableSetting(adLoaded); }
  void RefreshAdButtonAvailableSetting(bool adLoaded);

  // Until its first cooldown step, a button with a cooldown counts as waiting.
  bool IsWaitingForCoolDown() const {
    return isTimerAdButton() && adTimmerStatus() != ZUVStatus::AdTimmer::FINISH_COOLDOWN;
  }
  void ResetAdTimmer();
  // One step of the cooldown, counted from `timeStart`.
  void AdCooldownChecker(std::optional<DateTime> timeStart);
  void SetTextAdCnt(int cnt);

  // A value of `ZUVStatus::AdTimmer`, or -1 before the first step.
  int adTimmerStatus() const { return adTimmerStatus_; }
  bool isTimerAdButton() const { return minShouldWait > 0; }

  AdSlot adNum = AdSlot::Gems;
  Button* btn = nullptr;
  std::vector<Label*> textADCnt;  // How many ads are left today.
  Label* timeText = nullptr;      // The countdown.
  Object* waitImg = nullptr;      // While the ad loads.
  Animator* waitImgAnim = nullptr;
  Object* notWait = nullptr;  // Once it is ready.
  ZUVAdManager* am = nullptr;
  BoxButton* boxBtn = nullptr;  // Offers its stored boxes before this button asks for an ad.
  ShopWin* shopWin = nullptr;   // Whose red dot shows that this ad can be watched,
  int shopBtnAlertNum = 0;      // and which of its groups.

  bool isOn = true;  // Whether its ad may be asked for.
  int minShouldWait = 0;
  int secWaited = -1;
  int retryAttempt = 0;
  float retryDelay = 0;
  bool isAdLoading = false;

 private:
  REFERENCES(btn, am);

  void OnEnable() override { SetAdButtonAvailableSetting(); }

  int adTimmerStatus_ = -1;
};

}  // namespace tovalin
