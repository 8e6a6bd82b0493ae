/*
 * Tests what the shop, purchases, ads and refund notices give and take, starting from a restored
 * save. Gems are read from JweChecker, coins from Money, and counts and stored boxes or coupons
 * from GameSaveLoad. Buttons follow a changed balance when the shop is opened again, so the tests
 * set a balance, open the shop and then press. Ad rewards are read after a frame has run. Restarts
 * and crashes check that a result was really stored.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <numeric>

#include "desktop/Services.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Survey.h"
#include "game/foundation/money/JweChecker.h"
#include "game/foundation/money/Money.h"
#include "game/foundation/money/MoneyCalVal.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/foundation/save/TestCheck.h"
#include "game/foundation/text/StringManager.h"
#include "game/online/ads/ADButton.h"
#include "game/online/ads/TicketManager.h"
#include "game/online/ads/ZUVAdManager.h"
#include "game/progression/shop/BuyManager.h"
#include "game/progression/shop/IAPManager.h"
#include "game/progression/shop/PackageManager.h"
#include "game/progression/shop/ShopManager.h"
#include "game/progression/shop/ShopWin.h"
#include "game/progression/shop/ZUVRefundLimitManager.h"
#include "game/progression/toys/BoxButton.h"
#include "game/progression/toys/ToyDecoDataManager.h"
#include "support/Legibility.h"
#include "support/TestGame.h"

namespace tovalin {
namespace {

constexpr std::string_view kVillage = "restore fixtures/early.json";

// Turns a number with a power of 1000 into a plain one: num 2.5 with a = 2 is 2,500,000.
double Coins(LimitVal value) { return value.num * std::pow(1000.0, value.a); }

// The balance is not set directly. The first entry is moved by the difference, so a balance of 30
// becomes 99 by adding 69. A failed ASSERT leaves only this helper; the calling test goes on.
void SetGems(TestGame& game, int gems) {
  auto& wallet = game.Get<JweChecker>();
  wallet.jweCheckList[0] += gems - wallet.JweNow();  // The starting amount.
  ASSERT_EQ(wallet.JweNow(), gems);
}

TEST(ShopManager, SellsTheThreeHourPacketOnlyForItsWholePrice) {
  TestGame game;
  game.Do(kVillage);
  auto& shop = game.Get<ShopManager>();
  auto& wallet = game.Get<JweChecker>();
  Button& threeHours = *shop.shopWin->cashBtn2[0];

  SetGems(game, 99);
  shop.Open();
  EXPECT_FALSE(threeHours.interactable);
  // Called directly, past the button that is off, so CoinBtn has to check the price itself.
  shop.CoinBtn(3);
  EXPECT_EQ(wallet.JweNow(), 99);

  SetGems(game, 100);
  shop.Open();
  EXPECT_TRUE(threeHours.interactable);
  const double before = Coins(game.Get<Money>().GetMoney());
  const double perSecond = Coins(game.Get<MoneyCalVal>().GetMoneySec(true));
  shop.CoinBtn(3);
  EXPECT_EQ(wallet.JweNow(), 0);
  // 10800 is three hours in seconds. One second of income is allowed as a difference.
  EXPECT_NEAR(Coins(game.Get<Money>().GetMoney()) - before, perSecond * 10800, perSecond);
}

// A stored box pays for its parts: a crash after it neither gives the box back nor takes the parts.
TEST(ShopManager, AStoredBoxIsGoneWithItsPartsKeptAfterACrash) {
  TestGame game;
  game.Do(kVillage);
  auto& shop = game.Get<ShopManager>();
  // Toy and decoration parts are added up because the box may give either. The game is asked at
  // each call, so this works after the crash too.
  const auto parts = [&game] {
    const ToyDecoDataManager& items = *game.Get<GameSaveLoad>().tddm;
    return std::reduce(items.toyPartsList.begin(), items.toyPartsList.end()) +
           std::reduce(items.decoPartsList.begin(), items.decoPartsList.end());
  };
  game.Get<GameSaveLoad>().data.boxCashCnt = 1;
  // Saved with the box in it; otherwise a count of 0 after the crash would prove nothing.
  game.Get<GameSaveLoad>().SaveGameData();
  const int before = parts();
  shop.shopWin->boxBtn[0]->ClickBtn();
  const int after = parts();
  // Without a gain here, the comparison after the crash would pass even if the box gave nothing.
  ASSERT_GT(after, before);
  game.Crash();
  EXPECT_EQ(game.Get<GameSaveLoad>().data.boxCashCnt, 0);
  EXPECT_EQ(parts(), after);
}

// The paid box and the one- and twelve-hour packets take a stored box or coupon first, and only
// then ask for gems, and only when there are enough.
TEST(ShopManager, UsesAStoredCountBeforeAnyGems) {
  const struct {
    int button;  // Of the packets, else the paid box.
    int price;
    // Returns the count by reference, so the same entry both sets it and reads it back.
    int& (*stored)(GameSaveLoad&);
  } cases[] = {
      {0, 35, [](GameSaveLoad& gsl) -> int& { return gsl.dataCash.cashCouponCnt1; }},
      {1, 300, [](GameSaveLoad& gsl) -> int& { return gsl.dataCash.cashCouponCnt2; }},
      {-1, 200, [](GameSaveLoad& gsl) -> int& { return gsl.data.boxCashCnt; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.price);
    TestGame game;
    game.Do(kVillage);
    auto& shop = game.Get<ShopManager>();
    auto& wallet = game.Get<JweChecker>();
    GameSaveLoad& gsl = game.Get<GameSaveLoad>();
    BoxButton& button = c.button < 0 ? *shop.shopWin->boxBtn[0] : *shop.shopWin->cashBtn[c.button];
    const double coins = Coins(game.Get<Money>().GetMoney());

    // One gem too few, so the press below can only be paid by the stored box or coupon.
    SetGems(game, c.price - 1);
    c.stored(gsl) = 1;
    shop.Open();
    EXPECT_TRUE(button.btn->interactable);
    EXPECT_EQ(button.cntText->text(), "1");
    button.btn->onClick.Raise();
    EXPECT_EQ(c.stored(gsl), 0);
    EXPECT_EQ(wallet.JweNow(), c.price - 1);
    // Only the packets pay coins; the box gives parts.
    if (c.button >= 0) {
      EXPECT_GT(Coins(game.Get<Money>().GetMoney()), coins);
    }

    // Nothing stored and a gem short: the button is off, and a press changes nothing.
    EXPECT_FALSE(button.btn->interactable);
    EXPECT_FALSE(button.cnt->IsActive());
    // Goes to the button's own method although it is off, so that method must refuse too.
    button.ClickBtn();
    EXPECT_EQ(wallet.JweNow(), c.price - 1);

    // Exactly the price is enough and leaves 0.
    SetGems(game, c.price);
    shop.Open();
    EXPECT_TRUE(button.btn->interactable);
    button.btn->onClick.Raise();
    EXPECT_EQ(wallet.JweNow(), 0);
  }
}

// The watch caption beside the ad icon and the stored count beside "free" are read at a glance:
// neither may shrink to the smallest size in any language.
TEST(ShopManager, AdCaptionsAndStoredCountsStayLargeInEveryLanguage) {
  TestGame game;
  game.Do(kVillage);
  auto& shop = game.Get<ShopManager>();
  GameSaveLoad& gsl = game.Get<GameSaveLoad>();
  // One count has a single digit and the other two, as a longer text is the first to shrink.
  gsl.dataCash.cashCouponCnt1 = 3;
  gsl.dataCash.cashCouponCnt2 = 12;
  shop.Open();
  Label& watch = *shop.adBtnList.front()->btn->caption;
  // One game runs through the languages with the shop left open, so captions must be fitted again
  // at each change.
  for (int language = 0; language < Language::kCount; ++language) {
    game.Get<StringManager>().ChangeLang(language);
    game.RunFrame();
    Survey::Take();
    EXPECT_GE(watch.FittedFontSize(), 30) << language << " " << watch.text();
    for (BoxButton* packet : shop.shopWin->cashBtn) {
      EXPECT_GE(packet->cntText->FittedFontSize(), 36) << language;
    }
    EXPECT_THAT(IllegibleLabels(), testing::IsEmpty()) << language;
  }
}

TEST(ShopManager, TheThanksGiftComesAfterFiveAdsAndOnlyWithAds) {
  TestGame game;
  game.Do(kVillage);
  auto& shop = game.Get<ShopManager>();
  PlayerData& data = game.Get<GameSaveLoad>().data;
  auto& wallet = game.Get<JweChecker>();
  const int gems = wallet.JweNow();

  // One ad short of five: the slider stands at 4 / 5 = 0.8, and asking for the gift pays nothing.
  data.adCnt = 4;
  shop.ThanksGiftSetting();
  EXPECT_FLOAT_EQ(shop.ticket->adCntSlider->value(), 0.8f);
  shop.GetPresent();
  EXPECT_EQ(wallet.JweNow(), gems);
  data.adCnt = 5;
  shop.ThanksGiftSetting();
  EXPECT_TRUE(shop.shopWin->boolAlerts[ShopWin::kThanksGift]);
  EXPECT_TRUE(shop.shopWin->mainAlert->IsActive());
  shop.GetPresent();
  EXPECT_EQ(wallet.JweNow(), gems + 40);
  // Paying uses the count up, so the next gift needs five more ads.
  EXPECT_EQ(data.adCnt, 0);

  // The count is full again, so only the removed ads can be the reason that no gift comes.
  data.adCnt = 5;
  game.Get<TestCheck>().adRemoved = true;
  shop.ThanksGiftSetting();
  EXPECT_FALSE(shop.presentBlank->IsActive());
  shop.GetPresent();
  EXPECT_EQ(wallet.JweNow(), gems + 40);
}

// A package's gifts come once; buying it again still counts its gems.
TEST(IAPManager, GrantsAPackageOnceAndCountsEveryPurchase) {
  TestGame game;
  game.Do(kVillage);
  auto& store = game.Get<IAPManager>();
  auto& wallet = game.Get<JweChecker>();
  GameSaveLoad& gsl = game.Get<GameSaveLoad>();
  const int gems = wallet.JweNow();
  const double income = Coins(game.Get<MoneyCalVal>().GetMoneySec(true));

  store.EndPurchase(7);  // The package that raises every income by a quarter.
  store.EndPurchase(7);
  store.EndPurchase(11);
  game.RunFrame();
  // The gems of package 7 come twice, 6400 in all, but its coupon comes once.
  EXPECT_EQ(wallet.JweNow(), gems + 2 * 3200);
  EXPECT_EQ(gsl.dataCash.cashCouponCnt2, 1);
  EXPECT_THAT(game.Get<PackageManager>().catList, testing::ElementsAre(-2));
  // The quarter is added once: twice would make 1.5 or more, far outside the tolerance.
  EXPECT_NEAR(Coins(game.Get<MoneyCalVal>().GetMoneySec(true)), 1.25 * income, 1e-6 * income);

  game.Restart();
  EXPECT_EQ(game.Get<JweChecker>().JweNow(), gems + 2 * 3200);
  EXPECT_EQ(game.Get<GameSaveLoad>().dataCash.cashCouponCnt2, 1);
  EXPECT_TRUE(game.Get<PackageManager>().Owns(PackageId::IncomeCat));
}

// The service may report late, twice or for nothing at all: only the ad being shown pays, once.
TEST(ZUVAdManager, PaysOnlyTheAdBeingShownAndOnlyOnce) {
  TestGame game;
  game.Do(kVillage);
  game.Wait(2);
  auto& ads = game.Get<ZUVAdManager>();
  auto& wallet = game.Get<JweChecker>();
  PlayerData& data = game.Get<GameSaveLoad>().data;
  const int gems = wallet.JweNow();
  const int gemAd = static_cast<int>(AdSlot::Gems);

  // No ad is open, so neither a reward nor a closing may pay; watchingNum stays at -1, which
  // stands for no ad.
  ads.OnUserGetReward(gemAd);
  ads.OnAdClosed(gemAd);
  game.RunFrame();
  EXPECT_EQ(wallet.JweNow(), gems);
  EXPECT_EQ(ads.watchingNum, -1);

  // From here the gem ad is the one shown. The reward for another slot is dropped and the first
  // one for gems pays 30. The repeats come in a later frame, before and after closing, and pay
  // nothing.
  ads.OnAdOpening(gemAd);
  ads.OnUserGetReward(static_cast<int>(AdSlot::TimeAway));
  ads.OnUserGetReward(gemAd);
  game.RunFrame();
  ads.OnUserGetReward(gemAd);
  ads.OnAdClosed(gemAd);
  ads.OnAdClosed(gemAd);
  game.RunFrame();
  ads.OnUserGetReward(gemAd);
  game.RunFrame();
  EXPECT_EQ(wallet.JweNow(), gems + 30);
  EXPECT_EQ(data.adCntSaved, 1);
  EXPECT_EQ(ads.watchingNum, -1);
}

// The card says what it is in the player's language, as it is when the ad is shown.
TEST(ZUVAdManager, TheAdCardSpeaksThePlayersLanguage) {
  TestGame game({.language = "de"});
  game.Do(kVillage);
  game.Wait(2);
  auto& ads = game.Get<ZUVAdManager>();
  AdCard& card = game.services().ads;
  ads.OnClickAdButton(AdSlot::Gems);
  ASSERT_TRUE(card.IsShowing());
  EXPECT_EQ(card.words().title, "Werbung");
  EXPECT_EQ(card.words().closeEarly, "Wer vorher schließt, bekommt nichts.");
  // The first card has to go before another ad can be shown.
  card.CloseEarly();
  game.RunFrame();

  // The language changes while the game runs, so words fixed at the start would still be German
  // here.
  game.Get<StringManager>().ChangeLang(Language::language_Korea);
  ads.OnClickAdButton(AdSlot::Energy);
  ASSERT_TRUE(card.IsShowing());
  EXPECT_EQ(card.words().title, "광고");
  EXPECT_EQ(card.words().font, Font::Korean);
}

TEST(ZUVAdManager, WithAdsRemovedEverySlotPaysAtOnceButNotInItsCooldown) {
  TestGame game;
  game.Do(kVillage);
  auto& ads = game.Get<ZUVAdManager>();
  auto& wallet = game.Get<JweChecker>();
  PlayerData& data = game.Get<GameSaveLoad>().data;
  // With this set, a click pays without a card to watch; one frame later the reward is there.
  game.Get<TestCheck>().adRemoved = true;
  game.Wait(2);
  const int gems = wallet.JweNow();
  const int energy = data.energy;

  ads.OnClickAdButton(AdSlot::Gems);
  game.RunFrame();
  ads.OnClickAdButton(AdSlot::ToyBox);
  game.RunFrame();
  ads.OnClickAdButton(AdSlot::Energy);
  game.RunFrame();
  EXPECT_EQ(wallet.JweNow(), gems + 30);
  EXPECT_TRUE(data.toyBoxTime);
  EXPECT_TRUE(data.cashTime);
  EXPECT_EQ(data.energy, energy + 3);
  // Ads paid without watching still count, both in the saved total and towards the thanks gift.
  EXPECT_EQ(data.adCntSaved, 3);
  EXPECT_EQ(data.adCnt, 3);

  game.Wait(2);  // The cooldown's first step.
  ads.OnClickAdButton(AdSlot::Gems);
  game.RunFrame();
  EXPECT_EQ(wallet.JweNow(), gems + 30);
  EXPECT_EQ(data.adCntSaved, 3);
}

// Two energy ads a day, and the thanks gift counts no further than its goal.
TEST(ZUVAdManager, TheEnergySlotClosesAfterTwoAdsAndTheGiftCountStopsAtFive) {
  TestGame game;
  game.Do(kVillage);
  auto& ads = game.Get<ZUVAdManager>();
  PlayerData& data = game.Get<GameSaveLoad>().data;
  game.Get<TestCheck>().adRemoved = true;
  game.Wait(2);
  // One short of the gift's goal, so the two ads below would bring it to 6 if it did not stop at
  // 5. The saved total has no such stop here and reaches 2.
  data.adCnt = 4;
  ADButton& button = *ads.adBtns[static_cast<int>(AdSlot::Energy)];
  // Energy pays twice with a single frame between the clicks; what closes the slot is the number
  // of ads.
  for (int ad = 0; ad < 2; ++ad) {
    ads.OnClickAdButton(AdSlot::Energy);
    game.RunFrame();
  }
  EXPECT_EQ(data.energyADCnt, 2);
  EXPECT_TRUE(data.energyADTime);
  EXPECT_FALSE(button.isOn);
  EXPECT_FALSE(button.btn->interactable);
  // The label shows what is left, 2 - 2 = 0, not what was watched.
  EXPECT_EQ(button.textADCnt[0]->text(), "0");
  EXPECT_EQ(data.adCnt, 5);
  EXPECT_EQ(data.adCntSaved, 2);
}

TEST(ZUVRefundLimitManager, ShowsForAKoreanGameLanguageOnceTheShopHasOpened) {
  TestGame game;
  game.Do(kVillage);
  auto& refunds = game.Get<ZUVRefundLimitManager>();
  auto& shop = game.Get<ShopManager>();
  game.Get<GameSaveLoad>().data.language = 0;
  // The detail window can be opened before the shop, but the notice stays hidden until the shop
  // has opened once.
  shop.OpenPackageDetailWin(5);
  EXPECT_FALSE(refunds.refundLimitViews[1].bg->IsActive());

  shop.Open();
  shop.OpenPackageDetailWin(5);
  EXPECT_TRUE(refunds.refundLimitViews[1].bg->IsActive());
  EXPECT_EQ(refunds.nowType(), ZUVRefundLimitManager::RefundLimitType::IfUsed);
  shop.ClosePackageDetailWin();
  // The notice depends on the package: 5 gives IfUsed and 10 gives ApplyNow, which swaps the first
  // text for the second.
  shop.OpenPackageDetailWin(10);
  EXPECT_EQ(refunds.nowType(), ZUVRefundLimitManager::RefundLimitType::ApplyNow);
  EXPECT_FALSE(refunds.refundLimitViews[1].texts[0]->object().IsActive());
  EXPECT_TRUE(refunds.refundLimitViews[1].texts[1]->object().IsActive());
  // The detail window is still open here, so closing the shop must hide the notice too.
  shop.Close();
  EXPECT_FALSE(refunds.refundLimitViews[1].bg->IsActive());
}

}  // namespace
}  // namespace tovalin
