#include "game/progression/shop/ShopManager.h"

#include <algorithm>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/foundation/interface/ClickEffect.h"
#include "game/foundation/interface/ToggleGroupColor.h"
#include "game/foundation/money/JweChecker.h"
#include "game/foundation/money/Money.h"
#include "game/foundation/money/MoneyCalVal.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/foundation/save/TestCheck.h"
#include "game/foundation/sound/SoundClick.h"
#include "game/foundation/text/StringManager.h"
#include "game/online/ads/ADButton.h"
#include "game/online/ads/TicketManager.h"
#include "game/progression/missions/MissionCode.h"
#include "game/progression/missions/MissionManager.h"
#include "game/progression/shop/PackageManager.h"
#include "game/progression/shop/ShopWin.h"
#include "game/progression/toys/BoxButton.h"
#include "game/progression/toys/BoxOpen.h"
#include "platform/Analytics.h"
#include "platform/Platform.h"

namespace tovalin {
namespace {

constexpr int kThreeHourPrice = 100;
constexpr int kSixHourPrice = 180;

int PriceOf(GemSpend kind) { return JweChecker::GetUseCashByNum(kind); }

}  // namespace

void ShopManager::OnStart() {
  shopWin->shopBtn->onClick.Add([this] { Open(); });
  shopWin->x->onClick.Add([this] { Close(); });
  shopWin->thanksGift->onClick.Add([this] { GetPresent(); });
  if (boxButton) {
    boxButton->freeAct = [this] { TakeStoredBox(); };
    boxButton->payAct = [this] { PayForBox(); };
  }
  for (int entry = 0; entry < 2; ++entry) {
    if (Button* cash = shopWin->cashBtn[entry])
      cash->onClick.Add([this, entry] { CashPress(entry); });
  }
  if (Button* three = shopWin->cashBtn2[0]) three->onClick.Add([this] { CoinBtn(3); });
  if (Button* six = shopWin->cashBtn2[1]) six->onClick.Add([this] { CoinBtn(6); });
  SetButtonAble();
  ThanksGiftSetting();
}

bool ShopManager::IsShowing() const { return window->IsActive(); }

void ShopManager::Open() {
  toggle->ColorChange(0);
  SetButtonAble();
  ThanksGiftSetting();
  ShopAdBtnTimerSetting();
  pm->CheckClickable();
  sc->ClickSound(AudioClipType::Click_Open_Window);
  window->SetActive(true);
  shopWin->bg->SetActive(true);
  onOpenShopWin.Raise();
}

void ShopManager::Close() {
  onCloseShopWin.Raise();
  sc->ClickSound(AudioClipType::Click_Close_Window);
  window->SetActive(false);
  shopWin->bg->SetActive(false);
}

int& ShopManager::CashCount(int entry) {
  return entry == 0 ? gsl->dataCash.cashCouponCnt1 : gsl->dataCash.cashCouponCnt2;
}

void ShopManager::BoxPress() {
  if (boxButton) boxButton->ClickBtn();
}

void ShopManager::TakeStoredBox() {
  int& count = gsl->data.boxCashCnt;
  if (count <= 0) return;
  mm->MissionClearCheck(MissionCode::OpenBox, 0, 1);
  --count;
  bo->OpenBox(BoxOpen::kPaidBox, bo->RandomItem(BoxOpen::kPaidBox));
  SetButtonAble();
}

void ShopManager::PayForBox() {
  if (jc->JweNow() < PriceOf(GemSpend::Box)) return;
  mm->MissionClearCheck(MissionCode::OpenBox, 0, 1);
  // The box opens first; its price cannot be refused after the balance was enough.
  bo->OpenBox(BoxOpen::kPaidBox, bo->RandomItem(BoxOpen::kPaidBox));
  UseGem(0);
  SetButtonAble();
}

void ShopManager::CashPress(int entry) {
  int& count = CashCount(entry);
  const int packet = entry == 0 ? kOneHour : kTwelveHours;
  if (count > 0) {
    --count;
    GiveMoneyByCashCoupon(packet);
    SetButtonAble();
    mm->MissionClearCheck(MissionCode::TakeCoinPacket, 0, 1);
    return;
  }
  const GemSpend kind = entry == 0 ? GemSpend::CoinsOneHour : GemSpend::CoinsTwelveHours;
  if (jc->JweNow() < PriceOf(kind)) return;
  Pay(static_cast<int>(kind), packet, entry == 0 ? "coin1h" : "coin12hs");
}

bool ShopManager::Pay(int gemSpend, int packet, const char* event) {
  if (!moneyCalVal->SetJewerly(GemSpend{gemSpend})) {
    SetButtonAble();
    return false;
  }
  GiveMoneyByCashCoupon(packet);
  SetButtonAble();
  mm->MissionClearCheck(MissionCode::TakeCoinPacket, 0, 1);
  platform().analytics.LogEvent(event, {});
  return true;
}

void ShopManager::CoinBtn(int coinNum) {
  if (coinNum != 3 && coinNum != 6) return SetButtonAble();
  const bool three = coinNum == 3;
  if (jc->JweNow() < (three ? kThreeHourPrice : kSixHourPrice)) return;
  Pay(static_cast<int>(three ? GemSpend::CoinsThreeHours : GemSpend::CoinsSixHours),
      three ? kThreeHours : kSixHours, three ? "coin3hs" : "coin6hs");
}

void ShopManager::GiveMoneyByCashCoupon(int idNum) {
  if (idNum < 0 || idNum >= std::ssize(kPacketSeconds)) return;
  sc->ClickSound(AudioClipType::Item_Money);
  const LimitVal amount =
      Money::SetLimitVal(moneyCalVal->GetMoneySec(true).Times(Decimal(kPacketSeconds[idNum])));
  const std::array<Button*, 4> at{shopWin->cashBtn[0], shopWin->cashBtn[1], shopWin->cashBtn2[0],
                                  shopWin->cashBtn2[1]};
  if (at[idNum]) ce->ClickEffectShow(ClickEffect::kCoins, at[idNum]->object().CanvasPosition());
  money->MoneyUpFunc(amount, true);
}

void ShopManager::RefreshOffer(Button* button, Label* price, int count, int jewNeed) {
  if (!button) return;
  if (count > 0) {
    button->interactable = true;
    if (price) {
      price->SetText(gsl->stringManager->GetLang("FreeToUse") + " x" + std::to_string(count));
    }
    return;
  }
  button->interactable = jc->JweNow() >= jewNeed;
  if (price) price->SetText("<sprite=3> " + std::to_string(jewNeed));
}

void ShopManager::SetButtonAble() {
  if (boxButton) boxButton->SetBottonAvailable();
  RefreshOffer(shopWin->cashBtn[0], cashPrice[0], CashCount(0), PriceOf(GemSpend::CoinsOneHour));
  RefreshOffer(shopWin->cashBtn[1], cashPrice[1], CashCount(1),
               PriceOf(GemSpend::CoinsTwelveHours));
  const int gems = jc->JweNow();
  if (shopWin->cashBtn2[0]) shopWin->cashBtn2[0]->interactable = gems >= kThreeHourPrice;
  if (shopWin->cashBtn2[1]) shopWin->cashBtn2[1]->interactable = gems >= kSixHourPrice;
}

void ShopManager::UseGem(int i) {
  if (i != 0) return;
  if (moneyCalVal->SetJewerly(GemSpend::Box)) SetButtonAble();
}

void ShopManager::SetAlert() {
  const PlayerData& data = gsl->data;
  shopWin->SetAlert(ShopWin::kThanksGift, !tc->adRemoved && data.adCnt >= data.adMax);
}

void ShopManager::ThanksGiftSetting() {
  if (tc->adRemoved) {
    shopWin->SetAlert(ShopWin::kThanksGift, false);
  } else {
    const PlayerData& data = gsl->data;
    shopWin->thanksGiftText->SetText(std::to_string(data.adCnt) + " / " +
                                     std::to_string(data.adMax));
    shopWin->thanksGift->interactable = data.adCnt >= data.adMax;
    if (ticket && ticket->adCntSlider && data.adMax > 0) {
      ticket->adCntSlider->SetValue(std::min(1.0f, static_cast<float>(data.adCnt) / data.adMax));
    }
    SetAlert();
  }
  PresentBlankOnOff();
}

void ShopManager::ShopAdBtnTimerSetting() {
  for (ADButton* button : adBtnList) button->SetAdButtonAvailableSetting();
}

void ShopManager::PresentBlankOnOff() {
  if (presentBlank) presentBlank->SetActive(!tc->adRemoved);
}

void ShopManager::GetPresent() {
  PlayerData& data = gsl->data;
  if (tc->adRemoved) return;
  if (data.adCnt >= data.adMax) {
    mm->MissionClearCheck(MissionCode::TakeThanksGift, 0, 1);
    sc->ClickSound(AudioClipType::Item_Money);
    ce->ClickEffectShow(ClickEffect::kGems, shopWin->thanksGift->object().CanvasPosition());
    data.adCnt -= data.adMax;
    moneyCalVal->SetJewerly(GemEarn::ThanksGift);
  }
  ThanksGiftSetting();
}

void ShopManager::OpenPackageDetailWin(int productNum) {
  sc->ClickSound(AudioClipType::Click_Open_Window);
  packageDetail->SetActive(true);
  for (int i = 0; i < std::ssize(packageDetailDescList); ++i) {
    packageDetailDescList[i]->SetActive(productNum == i + kFirstPackageProduct);
  }
  onOpenPackageDetail.Raise(productNum);
}

void ShopManager::ClosePackageDetailWin() {
  sc->ClickSound(AudioClipType::Click_Close_Window);
  onClosePackageDetail.Raise();
  packageDetail->SetActive(false);
}

}  // namespace tovalin
