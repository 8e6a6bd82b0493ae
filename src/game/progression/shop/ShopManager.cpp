/*
 * Sells coin packets and toy boxes for gems or stored counts, and hands out the thanks gift for
 * watched ads. OnStart gives the box and packet buttons a free and a paid action, and both actions
 * end in the same reward call. Gem purchases of coins run through Pay, which takes the gems before
 * it gives the coins. After a sale SetButtonAble runs, because the spent gems can put other offers
 * out of reach.
 */
#include "game/progression/shop/ShopManager.h"

#include <algorithm>
#include <array>
#include <cstdio>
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

// These prices only serve the checks on the balance. The spending itself is told to SetJewerly as
// a GemSpend value, so a price changed here has to be changed for that value too.
constexpr int kThreeHourPrice = 100;
constexpr int kSixHourPrice = 180;

std::string Percent(double chance) {
  // Takes a fraction, so 0.125 becomes "12.50%". snprintf cuts off what does not fit into the 16
  // characters, terminator included.
  std::array<char, 16> text;
  std::snprintf(text.data(), text.size(), "%.2f%%", chance * 100);
  return text.data();
}

}  // namespace

void ShopManager::OnStart() {
  shopWin->shopBtn->onClick.Add([this] { Open(); });
  shopWin->x->onClick.Add([this] { Close(); });
  shopWin->thanksGift->onClick.Add([this] { GetPresent(); });
  if (toyInfoBtn) toyInfoBtn->onClick.Add([this] { toyInfoWin->SetActive(true); });
  if (toyInfoX) toyInfoX->onClick.Add([this] { toyInfoWin->SetActive(false); });
  for (const ItemChance& line : toyInfoChances) {
    line.first->SetText(Percent(bo->FirstFindChance(line.kind, line.id)));
    line.extra->SetText(Percent(bo->ExtraFindChance(line.kind, line.id)));
  }
  // The free box's button belongs to the ad manager, which pays for it with an ad.
  if (BoxButton* paid = shopWin->boxBtn[0]) {
    paid->freeAct = [this] { TakeStoredBox(); };
    paid->payAct = [this] { PayForBox(); };
  }
  // The handlers capture entry by value, since they run after the loop has ended. Entry 0 is the
  // one-hour and 1 the twelve-hour packet, the same as the first two Packet values.
  for (int entry = 0; entry < 2; ++entry) {
    if (BoxButton* cash = shopWin->cashBtn[entry]) {
      cash->freeAct = [this, entry] { TakeStoredPacket(entry); };
      cash->payAct = [this, entry] { PayForPacket(entry); };
    }
  }
  if (Button* three = shopWin->cashBtn2[0]) three->onClick.Add([this] { CoinBtn(3); });
  if (Button* six = shopWin->cashBtn2[1]) six->onClick.Add([this] { CoinBtn(6); });
  SetButtonAble();
  ThanksGiftSetting();
}

bool ShopManager::IsShowing() const { return window->IsActive(); }

void ShopManager::Open() {
  // Buttons, gift, ad timers and packages are brought up to date before the window is activated,
  // so it does not appear in the state of the last visit.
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
  // Listeners run while the window is still active.
  onCloseShopWin.Raise();
  sc->ClickSound(AudioClipType::Click_Close_Window);
  window->SetActive(false);
  shopWin->bg->SetActive(false);
}

int& ShopManager::CashCount(int entry) {
  // Returned by reference, so that the caller's decrement changes the player's stored count.
  return entry == 0 ? gsl->dataCash.cashCouponCnt1 : gsl->dataCash.cashCouponCnt2;
}

void ShopManager::TakeStoredBox() {
  int& count = gsl->data.boxCashCnt;
  if (count <= 0) return;
  mm->MissionClearCheck(MissionCode::OpenBox, 0, 1);
  --count;
  bo->OpenBox(BoxOpen::kPaidBox, bo->RandomItem(BoxOpen::kPaidBox));
  gsl->SaveGameData();  // The parts are saved; the count that paid for them goes with them.
  shopWin->boxBtn[0]->SetBottonAvailable();
}

void ShopManager::PayForBox() {
  if (jc->JweNow() < shopWin->boxBtn[0]->jewNeed) return;
  mm->MissionClearCheck(MissionCode::OpenBox, 0, 1);
  // The box opens first; its price cannot be refused after the balance was enough.
  bo->OpenBox(BoxOpen::kPaidBox, bo->RandomItem(BoxOpen::kPaidBox));
  UseGem(0);
  SetButtonAble();
}

void ShopManager::TakeStoredPacket(int entry) {
  int& count = CashCount(entry);
  if (count <= 0) return;
  --count;
  GiveMoneyByCashCoupon(entry == 0 ? kOneHour : kTwelveHours);
  shopWin->cashBtn[entry]->SetBottonAvailable();
  mm->MissionClearCheck(MissionCode::TakeCoinPacket, 0, 1);
}

void ShopManager::PayForPacket(int entry) {
  if (jc->JweNow() < shopWin->cashBtn[entry]->jewNeed) return;
  const bool hour = entry == 0;
  Pay(static_cast<int>(hour ? GemSpend::CoinsOneHour : GemSpend::CoinsTwelveHours),
      hour ? kOneHour : kTwelveHours, hour ? "coin1h" : "coin12hs");
}

bool ShopManager::Pay(int gemSpend, int packet, const char* event) {
  // SetJewerly can refuse. Nothing has been given by then, so coins, mission and log stay
  // untouched.
  if (!moneyCalVal->SetJewerly(GemSpend{gemSpend})) return false;
  GiveMoneyByCashCoupon(packet);
  SetButtonAble();
  mm->MissionClearCheck(MissionCode::TakeCoinPacket, 0, 1);
  platform().analytics.LogEvent(event, {});
  return true;
}

void ShopManager::CoinBtn(int coinNum) {
  // Only 3 and 6 name a packet here; another number just refreshes the buttons.
  if (coinNum != 3 && coinNum != 6) return SetButtonAble();
  const bool three = coinNum == 3;
  if (jc->JweNow() < (three ? kThreeHourPrice : kSixHourPrice)) return;
  if (!Pay(static_cast<int>(three ? GemSpend::CoinsThreeHours : GemSpend::CoinsSixHours),
           three ? kThreeHours : kSixHours, three ? "coin3hs" : "coin6hs")) {
    SetButtonAble();
  }
}

void ShopManager::GiveMoneyByCashCoupon(int idNum) {
  // The number indexes both kPacketSeconds and the button array below, so it is checked before
  // either is read.
  if (idNum < 0 || idNum >= std::ssize(kPacketSeconds)) return;
  sc->ClickSound(AudioClipType::Item_Money);
  // The packet is worth its seconds times the current income: at 10 a second, the twelve-hour
  // packet pays 43200 times 10, or 432000 coins.
  const LimitVal amount =
      Money::SetLimitVal(moneyCalVal->GetMoneySec(true).Times(Decimal(kPacketSeconds[idNum])));
  // In the order of Packet, which is not by length: one, twelve, three and six hours. Another
  // order would show the coins at the wrong button. A missing button costs only the effect, not
  // the coins.
  const std::array<Component*, 4> at{shopWin->cashBtn[0], shopWin->cashBtn[1], shopWin->cashBtn2[0],
                                     shopWin->cashBtn2[1]};
  if (at[idNum]) ce->ClickEffectShow(ClickEffect::kCoins, at[idNum]->object().CanvasPosition());
  money->MoneyUpFunc(amount, true);
}

void ShopManager::SetButtonAble() {
  for (BoxButton* button :
       {shopWin->boxBtn[0], shopWin->boxBtn[1], shopWin->cashBtn[0], shopWin->cashBtn[1]}) {
    if (button) button->SetBottonAvailable();
  }
  // The three- and six-hour packets have plain buttons without a free path, so the gem balance
  // alone decides whether they can be pressed.
  const int gems = jc->JweNow();
  if (shopWin->cashBtn2[0]) shopWin->cashBtn2[0]->interactable = gems >= kThreeHourPrice;
  if (shopWin->cashBtn2[1]) shopWin->cashBtn2[1]->interactable = gems >= kSixHourPrice;
}

void ShopManager::UseGem(int i) {
  // Only 0, the paid box, has a price here; other numbers spend nothing.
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
    // A goal of 0 is skipped, as it would divide by zero. The cast keeps the fraction, so 3 of 4
    // ads give 0.75, and the gauge stops at 1 when more ads were watched than needed.
    if (ticket && ticket->adCntSlider && data.adMax > 0) {
      ticket->adCntSlider->SetValue(std::min(1.0f, static_cast<float>(data.adCnt) / data.adMax));
    }
    SetAlert();
  }
  // Runs in both cases, so the panel is hidden once ads are removed and shown otherwise.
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
  // The count is checked here as well, not only through the button's state.
  if (data.adCnt >= data.adMax) {
    mm->MissionClearCheck(MissionCode::TakeThanksGift, 0, 1);
    sc->ClickSound(AudioClipType::Item_Money);
    ce->ClickEffectShow(ClickEffect::kGems, shopWin->thanksGift->object().CanvasPosition());
    // Subtracted rather than reset, so surplus ads count towards the next gift: 7 watched at a
    // goal of 5 leave 2.
    data.adCnt -= data.adMax;
    moneyCalVal->SetJewerly(GemEarn::ThanksGift);
  }
  ThanksGiftSetting();
}

void ShopManager::OpenPackageDetailWin(int productNum) {
  sc->ClickSound(AudioClipType::Click_Open_Window);
  packageDetail->SetActive(true);
  for (int i = 0; i < std::ssize(packageDetailDescList); ++i) {
    // The list starts with package 0, so product 7 shows entry 2. A number below 5 matches no
    // entry and hides them all.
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
