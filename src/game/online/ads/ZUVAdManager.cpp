/*
 * Turns presses on ad buttons into rewarded ads and pays for them. A press marks the slot as the
 * one being watched and asks the adapter to show its ad; the adapter's events then only set flags,
 * which MainThreadAction reads once a frame. There a reward is handled before a close, and most
 * slots are paid at the close, once the ad is gone. A separate routine ticks the cooldowns and the
 * waits before a failed load is tried again. The flags describe one ad at a time and are reset
 * together when its close has been handled.
 */
#include "game/online/ads/ZUVAdManager.h"

#include <algorithm>
#include <cmath>

#include "base/Format.h"
#include "engine/Clock.h"
#include "engine/ui/Button.h"
#include "game/coats/AddCatEnergy.h"
#include "game/foundation/interface/ClickEffect.h"
#include "game/foundation/interface/ZUVToastManager.h"
#include "game/foundation/money/Gems.h"
#include "game/foundation/money/MoneyCalVal.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/foundation/save/TestCheck.h"
#include "game/foundation/text/StringManager.h"
#include "game/online/ads/ADButton.h"
#include "game/online/ads/IZUVAdManager.h"
#include "game/progression/away/ReturnManager.h"
#include "game/progression/letters/LetterManager.h"
#include "game/progression/missions/MissionCode.h"
#include "game/progression/missions/MissionManager.h"
#include "game/progression/outings/OutingManager.h"
#include "game/progression/shop/ShopManager.h"
#include "game/progression/toys/BoxButton.h"
#include "game/progression/toys/BoxOpen.h"
#include "game/village/development/DevDataManager.h"

namespace tovalin {
namespace {

// The gap between ticks. Each tick takes 1 off a retry delay, so a delay of 15 lasts 15 ticks,
// about 15.3 seconds.
constexpr float kTimerSeconds = 1.02f;
constexpr int kLongestBackOff = 6;  // 64 seconds.
constexpr int kMostAdsTowardsGift = 5;
constexpr int kEnergyPerAd = 3;

// The stamp of a slot with a cooldown.
PlayerData::Stamp* CooldownStamp(PlayerData& data, AdSlot slot) {
  // Gives null for a slot without a cooldown, so callers that dereference the result must pass one
  // of these three.
  switch (slot) {
    case AdSlot::Gems:
      return &data.cashTime;
    case AdSlot::Outing:
      return &data.outingTime;
    case AdSlot::ToyBox:
      return &data.toyBoxTime;
    default:
      return nullptr;
  }
}

}  // namespace

void ZUVAdManager::SetAdManager(IZUVAdManager* adapter) {
  adManager = adapter;
  // The adapter is read when this runs, so it is the one set by then that is initialised.
  const auto init = [this] { adManager->InitAdPlugin(this, kAdSlotCount); };
  After(0, init);
}

void ZUVAdManager::InitZUVAdManager() {
  for (ADButton* button : adBtns) {
    if (!button) continue;
    const AdSlot slot = button->adNum;
    // Only the box button's ad button skips the plain press handler; with both, one press could
    // act twice.
    if (!boxBtn || boxBtn->adBtn != button) {
      button->btn->onClick.Add([this, slot] { OnClickAdButton(slot); });
      continue;
    }
    // The box button's own press chooses between its stored boxes and the ad.
    button->boxBtn = boxBtn;
    boxBtn->freeAct = [this] {
      TakeFreeBox();
      boxBtn->SetBottonAvailable();
    };
    boxBtn->payAct = [this, slot] {
      OnClickAdButton(slot);
      boxBtn->SetBottonAvailable();
    };
    boxBtn->SetBottonAvailable();
  }
  StartRoutine(AdTimmer());
}

void ZUVAdManager::TakeFreeBox() {
  int& count = gsl->data.boxFreeCnt;
  // An empty store opens nothing and starts no cooldown.
  if (count <= 0) return;
  --count;
  mm->MissionClearCheck(MissionCode::OpenBox, 0, 1);
  bo->OpenBox(BoxOpen::kFreeBox, bo->RandomItem(BoxOpen::kFreeBox));
  // A stored box starts the cooldown of the box ad too, but one already running keeps its start
  // time.
  PlayerData::Stamp& stamp = gsl->data.toyBoxTime;
  if (!stamp) stamp = clock().UtcNow();
  gsl->SaveGameData();  // The parts are saved; the count that paid for them goes with them.
}

bool ZUVAdManager::IsRemoved() const { return tc->adRemoved; }

bool ZUVAdManager::CheckADLoaded(AdSlot num) const {
  // With ads removed a press needs no ad, so every slot counts as loaded, even without an adapter.
  if (IsRemoved()) return true;
  return adManager && adManager->IsAdReadyToShow(static_cast<int>(num));
}

ADButton* ZUVAdManager::ButtonOf(int adNum) const {
  return adNum >= 0 && adNum < kAdSlotCount ? adBtns[adNum] : nullptr;
}

Routine ZUVAdManager::AdTimmer() {
  // Lets a frame pass before the first tick.
  co_await NextFrame();
  const Wait period = RealTime(kTimerSeconds);
  for (;;) {
    for (const AdSlot slot : {AdSlot::Gems, AdSlot::Outing, AdSlot::ToyBox}) {
      if (ADButton* button = ButtonOf(static_cast<int>(slot))) {
        // The stamp is dereferenced unchecked: these three slots are the ones for which
        // CooldownStamp has one.
        button->AdCooldownChecker(*CooldownStamp(gsl->data, slot));
      }
    }
    // Retry delays stand still until the adapter is initialised, so no load is asked of it too
    // early.
    if (adManager && adManager->IsInitialized()) {
      for (int num = 0; num < kAdSlotCount; ++num) {
        ADButton* button = adBtns[num];
        // Zero means that no retry is planned. A delay of 2 goes to 1, then to 0 on the second
        // tick, which asks for the load once; later ticks skip the slot until another failure sets
        // a delay.
        if (!button || button->retryDelay <= 0) continue;
        button->retryDelay -= 1;
        if (button->retryDelay > 0) continue;
        button->retryDelay = 0;
        adManager->LoadAdManaged(num);
      }
    }
    co_await period;
  }
}

void ZUVAdManager::OnClickAdButton(AdSlot num) {
  ADButton* button = ButtonOf(static_cast<int>(num));
  // A press during the cooldown only refreshes the button.
  if (button && button->IsWaitingForCoolDown()) return button->SetAdButtonAvailableSetting();
  if (!IsRemoved()) return ShowAdOrLoadAd(num);
  if (num == AdSlot::Letter) lm->GetMoneyEffectTimeSetForOpeningAD();
  // Without an ad, this sets the flags that the service's events would have set, and the next
  // MainThreadAction handles the reward and the close in one pass. The slot must be set first,
  // because OnAdClosed ignores any slot not being watched.
  watchingNum = static_cast<int>(num);
  adReward = true;
  OnAdClosed(watchingNum);
}

void ZUVAdManager::ShowAdOrLoadAd(AdSlot num) {
  const int adNum = static_cast<int>(num);
  // A press with no ad ready ends in a message. No load is requested here; that is left to the
  // retry timer and to the handling of a close.
  if (!adManager || !adManager->IsAdReadyToShow(adNum)) {
    PopUpAdErrorMessage(num, isInternetConnected ? ZUVStatus::AdError::ERROR_AD_NOT_LOADED
                                                 : ZUVStatus::AdError::ERROR_CONNECTION_INTERNET);
    return;
  }
  isInternetConnected = true;
  if (ADButton* button = ButtonOf(adNum)) {
    button->isAdLoading = false;
    button->retryAttempt = 0;
    button->retryDelay = 0;
  }
  // All of this is set before the adapter is called, since an event arriving during the call is
  // checked against the watched slot.
  watchingNum = adNum;
  gsl->isCapture = true;  // Leaving the game for the ad is no time away.
  raisedCapture_ = true;
  displayed_ = false;
  // The two flags drive the cover together: adLoaded makes MainThreadAction update it,
  // loadingShowAd says whether it is shown. When the ad opens or fails, loadingShowAd falls, and
  // the next frame hides the cover and clears adLoaded.
  loadingShowAd = adLoaded = true;
  // Progress is stored before the ad takes over the screen.
  gsl->SaveGameData();
  gsl->ddm->SaveData();
  adManager->ShowAdManaged(adNum);
}

void ZUVAdManager::PopUpAdErrorMessage(AdSlot num, ZUVStatus::AdError errorCode) const {
  const ADButton* button = ButtonOf(static_cast<int>(num));
  if (!button) return;
  StringManager& texts = *gsl->stringManager;
  // The connection message is given the seconds to the next try, rounded up: 14.5 would read 15.
  const std::string message = errorCode == ZUVStatus::AdError::ERROR_CONNECTION_INTERNET
                                  ? Format(texts.GetLang("ErrorNoInternet"),
                                           static_cast<int>(std::ceil(button->retryDelay)))
                                  : texts.GetLang("ErrorNoAds");
  ZUVToastManager::ToastWithUI(message, button->object());
}

void ZUVAdManager::RemoveAdTimeToStopWaitting(AdSlot num) {
  if (PlayerData::Stamp* stamp = CooldownStamp(gsl->data, num)) stamp->reset();
}

bool ZUVAdManager::GetAdLoading(int adNum) const {
  const ADButton* button = ButtonOf(adNum);
  return button && button->isAdLoading;
}

void ZUVAdManager::SetAdLoading(int adNum, bool isAdLoading) {
  if (ADButton* button = ButtonOf(adNum)) button->isAdLoading = isAdLoading;
}

bool ZUVAdManager::isAdRetryDelay(int adNum) const {
  const ADButton* button = ButtonOf(adNum);
  return button && button->retryDelay > 0;
}

void ZUVAdManager::OnAdLoaded(int adNum) {
  isInternetConnected = true;
  ADButton* button = ButtonOf(adNum);
  if (!button) return;
  button->isAdLoading = false;
  button->retryAttempt = 0;
  button->retryDelay = 0;
  button->SetAdButtonAvailableSetting(true);
}

void ZUVAdManager::OnAdFailedToLoad(int adNum) {
  ADButton* button = ButtonOf(adNum);
  if (!button) return;
  button->isAdLoading = false;
  // Consecutive failures double the wait: 2, 4, 8 and so on up to 64 from the sixth on. A load
  // that succeeds resets the count. While the connection is marked as lost, the fixed recheck
  // delay is used instead, so a network error has to be reported before the failure it belongs to.
  ++button->retryAttempt;
  button->retryDelay =
      isInternetConnected
          ? std::exp2f(static_cast<float>(std::min(button->retryAttempt, kLongestBackOff)))
          : internetRecheckDelay;
}

// Stays false until an ad loads or a ready one is about to be shown.
void ZUVAdManager::ReportNetworkError(int /*adNum*/) { isInternetConnected = false; }

void ZUVAdManager::OnAdOpening(int adNum) {
  if (adNum < 0 || adNum >= kAdSlotCount) return;
  watchingNum = adNum;
  loadingShowAd = false;
  // Tells the close that the ad did come up, so it leaves the capture flag alone.
  displayed_ = true;
}

void ZUVAdManager::OnAdFailedToShow(int adNum) {
  // A failed show takes the same path as a close: without a reward it pays nothing, but the slot
  // loads again and, as the ad never came up, the capture flag is lowered.
  if (!IsWatching(adNum)) return;
  loadingShowAd = false;
  adClosed = true;
}

void ZUVAdManager::OnUserGetReward(int adNum) {
  // A second reward event for the same ad is dropped here.
  if (IsWatching(adNum) && !rewardHandedOut_) adReward = true;
}

void ZUVAdManager::OnAdClosed(int adNum) {
  if (!IsWatching(adNum)) return;
  adClosed = true;
  // Saves now, before the next frame handles the close; whatever that pays is saved again there.
  gsl->SaveGameData();
  gsl->ddm->SaveData();
}

void ZUVAdManager::MainThreadAction() {
  // Flags already set are kept until the adapter is ready. With ads removed, no adapter is needed.
  if (!IsRemoved() && (!adManager || !adManager->IsInitialized())) return;
  if (adLoaded) {
    adLoadingBack->SetActive(loadingShowAd);
    if (!loadingShowAd) adLoaded = false;
  }
  bool paid = false;
  // Comes before the close, so that when both arrive between two frames the close already finds
  // gotReward set. When the reward comes some frames earlier, gotReward keeps it until the close.
  if (adReward && watchingNum >= 0 && !rewardHandedOut_) {
    paid = rewardHandedOut_ = true;
    Reward(AdSlot{watchingNum});
    ++adCnt;
    PlayerData& data = gsl->data;
    ++data.adCntSaved;
    // Counting stops at the gift's goal: 4 becomes 5, and 5 stays 5. The adCntSaved total beside
    // it has no cap.
    data.adCnt = std::min(data.adCnt + 1, kMostAdsTowardsGift);
    sm->ThanksGiftSetting();
    gsl->GameSave();
  }
  adReward = false;
  if (adClosed) {
    if (ADButton* button = ButtonOf(watchingNum)) button->SetAdButtonAvailableSetting(false);
    // The ad has been used up, so the next one for this slot is requested right away.
    if (adManager && watchingNum >= 0) adManager->LoadAdManaged(watchingNum);
    if (watchingNum >= 0) Closed(AdSlot{watchingNum}, gotReward);
    // Closed has just paid for most slots, so this frame has to save even if the reward came in an
    // earlier one.
    paid = paid || gotReward;
    if (raisedCapture_ && !displayed_) gsl->isCapture = false;
    raisedCapture_ = displayed_ = false;
    gotReward = false;
    rewardHandedOut_ = false;
    // Must come after the steps above, which still need the slot. From here on, reward and close
    // events match no ad until the next show.
    watchingNum = -1;
    adClosed = false;
  }
  // The game is often ended right after an ad, so what it paid and counted is stored at once.
  if (paid) gsl->SaveGameData();
}

void ZUVAdManager::StampCooldown(AdSlot slot) {
  PlayerData::Stamp& stamp = *CooldownStamp(gsl->data, slot);
  // A running cooldown is not restarted. The slot must be one that has a stamp.
  if (stamp) return;
  stamp = clock().UtcNow();
  if (ADButton* button = ButtonOf(static_cast<int>(slot))) button->ResetAdTimmer();
}

void ZUVAdManager::Reward(AdSlot slot) {
  // Does only what must happen when the reward is earned, such as starting cooldowns and counting.
  // Except for the toy box, the payment itself waits in gotReward for Closed.
  ADButton* button = ButtonOf(static_cast<int>(slot));
  switch (slot) {
    case AdSlot::Gems:
      StampCooldown(slot);
      sm->ShopAdBtnTimerSetting();
      break;
    case AdSlot::Letter:
      lm->GetMoneyEffectTimeSetForOpeningAD();
      break;
    case AdSlot::Outing:
      StampCooldown(slot);
      if (button) button->SetAdButtonAvailableSetting(false);
      break;
    case AdSlot::ToyBox:
      // The box opens while the ad is still up; its close pays nothing more.
      mm->MissionClearCheck(MissionCode::OpenBox, 0, 1);
      bo->OpenBox(BoxOpen::kFreeBox, bo->RandomItem(BoxOpen::kFreeBox));
      StampCooldown(slot);
      sm->ShopAdBtnTimerSetting();
      // Returning here leaves gotReward false, so Closed sees the toy box as unrewarded, which
      // does nothing for this slot.
      return;
    case AdSlot::Energy: {
      PlayerData& data = gsl->data;
      // The first ad sets the start time; later ones only add to the count.
      if (!data.energyADTime) data.energyADTime = clock().UtcNow();
      ++data.energyADCnt;
      // With a maximum of 5, the fifth ad leaves 0 and switches the button off.
      const int left = data.energyADMax - data.energyADCnt;
      if (button) {
        button->SetTextAdCnt(left);
        if (left <= 0) {
          button->isOn = false;
          button->btn->interactable = false;
        }
      }
      break;
    }
    case AdSlot::TimeAway:
      break;
  }
  gotReward = true;
}

void ZUVAdManager::Closed(AdSlot slot, bool rewarded) {
  const ADButton* button = ButtonOf(static_cast<int>(slot));
  const auto effect = [&](int number) {
    // Without a button there is no place for the effect, but the payment still goes through.
    if (button) ce->ClickEffectShow(number, button->object().CanvasPosition());
  };
  if (!rewarded) {
    // Without a reward, only the letter and the outing have something to undo or close; nothing is
    // paid for any slot.
    if (slot == AdSlot::Letter) {
      lm->Close();
      lm->EffectLetterResetByCancling();
    } else if (slot == AdSlot::Outing) {
      om->Close();
    }
    return;
  }
  switch (slot) {
    case AdSlot::Gems:
      mcv->SetJewerly(GemEarn::Ad);
      effect(ClickEffect::kGems);
      break;
    case AdSlot::Letter:
      effect(ClickEffect::kCoins);
      lm->GetMoneyEffectFromLetter();
      mm->MissionClearCheck(MissionCode::CollectAdLetter, 0, 1);
      break;
    case AdSlot::Outing:
      om->GetIncome(/*isX2=*/true);
      effect(ClickEffect::kCoins);
      break;
    case AdSlot::ToyBox:
      break;
    case AdSlot::Energy:
      effect(ClickEffect::kEnergyFromAd);
      ace->EnergyAdd(kEnergyPerAd);
      break;
    case AdSlot::TimeAway:
      effect(ClickEffect::kCoins);
      rm->GetRewardByBtn(2);
      break;
  }
}

}  // namespace tovalin
