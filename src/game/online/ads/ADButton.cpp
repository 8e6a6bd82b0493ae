/*
 * Draws the state of one ad button and steps its cooldown. Stored boxes come first, then a running
 * cooldown, then whether the ad is ready. AdCooldownChecker must be called repeatedly: it updates
 * the countdown and, when the time is up, redraws the button through the same refresh.
 */
#include "game/online/ads/ADButton.h"

#include "base/Format.h"
#include "engine/Clock.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/foundation/save/TestCheck.h"
#include "game/online/ads/ZUVAdManager.h"
#include "game/progression/shop/ShopWin.h"
#include "game/progression/toys/BoxButton.h"

namespace tovalin {

void ADButton::SetAdButtonAvailableSetting() {
  RefreshAdButtonAvailableSetting(am->CheckADLoaded(adNum));
}

void ADButton::RefreshAdButtonAvailableSetting(bool adLoaded) {
  const auto show = [](Object* look, bool shown) {
    if (look) look->SetActive(shown);
  };
  if (boxBtn && boxBtn->CheckBoxCnt() > 0) {
    // Stored boxes are taken without an ad, and are worth the shop's dot.
    if (shopWin) shopWin->SetAlert(shopBtnAlertNum, true);
    return boxBtn->SetBottonAvailable();
  }
  // Comes before the ad's own state, so a loaded ad does not enable the button early.
  if (IsWaitingForCoolDown()) {
    btn->interactable = false;
    show(timeText ? &timeText->object() : nullptr, true);
    show(waitImg, false);
    show(notWait, false);
    if (shopWin) shopWin->SetAlert(shopBtnAlertNum, false);
    return;
  }
  const bool ready = adLoaded || am->tc->adRemoved;
  show(waitImg, !ready);
  show(notWait, ready);
  if (isTimerAdButton()) show(timeText ? &timeText->object() : nullptr, false);
  if (shopWin) shopWin->SetAlert(shopBtnAlertNum, isOn && ready);
  if (!ready && waitImgAnim) waitImgAnim->Play("ProcessingCircle");
  btn->interactable = isOn;
}

void ADButton::ResetAdTimmer() {
  secWaited = -1;
  adTimmerStatus_ = ZUVStatus::AdTimmer::CHECKING_COOLDOWN;
}

void ADButton::AdCooldownChecker(std::optional<DateTime> timeStart) {
  if (!isTimerAdButton()) {
    adTimmerStatus_ = ZUVStatus::AdTimmer::NOT_USE_COOLDOWN;
    return;
  }
  if (adTimmerStatus_ != ZUVStatus::AdTimmer::FINISH_COOLDOWN && timeStart) {
    const DateTime now = clock().UtcNow();
    // A start later than now, as after a clock change, counts as now, which keeps the elapsed time
    // from going negative.
    const TimeSpan elapsed = now - std::min(*timeStart, now);
    if (static_cast<int>(elapsed.TotalMinutes()) < minShouldWait) {
      if (adTimmerStatus_ != ZUVStatus::AdTimmer::CHECKING_COOLDOWN) ResetAdTimmer();
      const int secs = static_cast<int>(elapsed.TotalSeconds());
      if (secs == secWaited) return;
      secWaited = secs;
      if (timeText && timeText->object().IsActive()) {
        // With a wait of 3 minutes and 75 seconds gone, this gives 3 - 1 - 1 and 59 - 15, shown as
        // "01 : 44".
        timeText->SetText(Format("{0:00} : {1:00}", minShouldWait - 1 - secs / 60, 59 - secs % 60));
      }
      return;
    }
    secWaited = -1;
    // Set before the refresh, which would otherwise still find the button waiting and disable it
    // again.
    adTimmerStatus_ = ZUVStatus::AdTimmer::FINISH_COOLDOWN;
    am->RemoveAdTimeToStopWaitting(adNum);
    SetAdButtonAvailableSetting();
    return;
  }
  // A finished cooldown stays finished, whatever start is passed, until ResetAdTimmer is called.
  if (adTimmerStatus_ == ZUVStatus::AdTimmer::FINISH_COOLDOWN) return;
  adTimmerStatus_ = ZUVStatus::AdTimmer::FINISH_COOLDOWN;
  SetAdButtonAvailableSetting();
}

void ADButton::SetTextAdCnt(int cnt) {
  for (Label* label : textADCnt) label->SetText(std::to_string(cnt));
}

}  // namespace tovalin
