/*
 * Keeps the look of a button and the effect of its tap in step with the number of stored items.
 * Both SetBottonAvailable and ClickBtn ask CheckBoxCnt, which reads the saved counter that the id
 * selects. Nothing here refreshes the look by itself, so SetBottonAvailable has to run again after
 * a count or the gems change.
 */
#include "game/progression/toys/BoxButton.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/foundation/money/JweChecker.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/online/ads/ADButton.h"

namespace tovalin {

void BoxButton::OnCreate() {
  btn->onClick.Add([this] { ClickBtn(); });
}

int BoxButton::CheckBoxCnt() const {
  switch (id) {
    case kPaidBoxes:
      return gsl->data.boxCashCnt;
    case kFreeBoxes:
      return gsl->data.boxFreeCnt;
    case kHourCoupons:
      return gsl->dataCash.cashCouponCnt1;
    case kHalfDayCoupons:
      return gsl->dataCash.cashCouponCnt2;
    default:
      return 0;
  }
}

void BoxButton::SetBottonAvailable() {
  const int count = CheckBoxCnt();
  if (count > 0) {
    if (adBtn) {
      for (Object* part : {adBtn->waitImg, adBtn->notWait}) {
        if (part) part->SetActive(false);
      }
      if (adBtn->timeText) adBtn->timeText->object().SetActive(false);
    }
    freeText->object().SetActive(true);
    cntText->object().SetActive(true);
    cnt->SetActive(true);
    if (payText) payText->object().SetActive(false);
    if (payCaption) payCaption->SetActive(false);
    cntText->SetText(std::to_string(count));
    btn->interactable = true;
    return;
  }
  freeText->object().SetActive(false);
  cnt->SetActive(false);
  cntText->object().SetActive(false);
  if (payCaption) payCaption->SetActive(true);
  if (adBtn) {
    // With an ad button the gem price plays no part, and the return keeps the gem test below from
    // deciding.
    adBtn->SetAdButtonAvailableSetting();
    return;
  }
  if (payText) payText->object().SetActive(true);
  btn->interactable = gsl->jc->JweNow() >= jewNeed;
}

void BoxButton::ClickBtn() {
  // Counts again at the tap, so the choice follows the present stock and not the look drawn
  // earlier.
  if (CheckBoxCnt() > 0) {
    if (freeAct) freeAct();
  } else if (payAct) {
    payAct();
  }
}

}  // namespace tovalin
