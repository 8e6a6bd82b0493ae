#include <gmock/gmock.h>

#include <cmath>

#include "desktop/Services.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "game/foundation/money/Money.h"
#include "game/foundation/money/MoneyCalVal.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/online/ads/ADButton.h"
#include "game/online/ads/ZUVAdManager.h"
#include "game/progression/away/ReturnManager.h"
#include "game/progression/letters/LetterManager.h"
#include "game/progression/outings/OutingManager.h"
#include "game/progression/outings/OutingWindow.h"
#include "support/TestGame.h"

namespace tovalin {
namespace {

constexpr std::string_view kVillage = "restore fixtures/early.json";
// The village's skills let seven minutes more count than the thirty of everyone.
constexpr int kMostMinutes = 37;

double Coins(LimitVal value) { return value.num * std::pow(1000.0, value.a); }

TEST(ReturnManager, PaysAMinutesIncomeForEachWholeMinuteAwayUpToTheCap) {
  const struct {
    double seconds;
    int counted;  // 0 for no button at all.
  } cases[] = {{59, 0}, {600, 10}, {2700, kMostMinutes}, {-3600, 0}};
  for (const auto& [seconds, counted] : cases) {
    SCOPED_TRACE(seconds);
    TestGame game;
    game.Do(kVillage);
    auto& away = game.Get<ReturnManager>();
    const LimitVal income = game.Get<MoneyCalVal>().GetMoneySec(true);
    game.Away(seconds);

    EXPECT_EQ(away.returnBtn->object().IsActive(), counted > 0);
    if (counted == 0) {
      EXPECT_FALSE(away.gsl->data.gameEndTime);
      continue;
    }
    away.GetReturnReward();
    EXPECT_EQ(away.reward, income.Times(Decimal(60 * counted)));
    const double before = Coins(game.Get<Money>().GetMoney());
    away.GetRewardByBtn(0);
    EXPECT_NEAR(Coins(game.Get<Money>().GetMoney()) - before, Coins(away.reward), 1e-6 * before);
    EXPECT_FALSE(away.gsl->data.gameEndTime);
    EXPECT_FALSE(away.returnBtn->object().IsActive());

    // Nothing is left to take, by another return or by a new start.
    game.Away(30);
    EXPECT_FALSE(away.returnBtn->object().IsActive());
    game.Restart(30);
    EXPECT_FALSE(game.Get<ReturnManager>().returnBtn->object().IsActive());
  }
}

TEST(ReturnManager, ClosingTheWindowKeepsTheSameMinutesForLater) {
  TestGame game;
  game.Do(kVillage);
  auto& away = game.Get<ReturnManager>();
  game.Away(900);
  away.GetReturnReward();
  const LimitVal offered = away.reward;
  away.CloseWin();
  game.Wait(120);
  away.GetReturnReward();
  EXPECT_EQ(away.reward, offered);
  EXPECT_TRUE(away.returnBtn->object().IsActive());
}

TEST(OutingManager, CreditsAPresentForEveryTenMinutesAway) {
  const struct {
    double seconds;
    int presents;
  } cases[] = {{599, 0}, {1500, 2}, {2700, 4}, {-3600, 0}};
  for (const auto& [seconds, presents] : cases) {
    SCOPED_TRACE(seconds);
    TestGame game;
    game.Do(kVillage);
    PlayerData& data = game.Get<GameSaveLoad>().data;
    game.Away(seconds);
    EXPECT_EQ(data.outingFinishCat, presents);
    EXPECT_FALSE(data.gameEndTimeOm);
  }
}

TEST(OutingManager, APlayerWithoutCatsKeepsTheStampForLater) {
  TestGame game;
  game.Do(kVillage);
  PlayerData& data = game.Get<GameSaveLoad>().data;
  const auto left = *(data.gameEndTimeOm = game.clock().UtcNow());
  data.catCnt = 0;
  game.Get<OutingManager>().ReturnGetOuting();
  EXPECT_EQ(data.gameEndTimeOm, left);
  EXPECT_EQ(data.outingFinishCat, 0);
}

TEST(OutingManager, PaysOnePresentAFacilityAtMostAndTakesOnlyThePresentsShown) {
  TestGame game;
  game.Do(kVillage);
  auto& outings = game.Get<OutingManager>();
  PlayerData& data = outings.gsl->data;
  ASSERT_EQ(data.devCnt, 2);
  data.outingFinishCat = 5;
  outings.Open();
  const LimitVal each = game.Get<MoneyCalVal>().catOutingMoney;
  EXPECT_EQ(outings.income, each.Times(Decimal(3)));
  EXPECT_NEAR(Coins(outings.incomeX4), 30 * Coins(each), 1e-6 * Coins(outings.incomeX4));
  EXPECT_TRUE(outings.ow->existMoney->IsActive());

  ++data.outingFinishCat;  // Counted after the window was filled.
  const double before = Coins(game.Get<Money>().GetMoney());
  outings.GetIncome(/*isX2=*/false);
  EXPECT_NEAR(Coins(game.Get<Money>().GetMoney()) - before, Coins(outings.income), 1e-6 * before);
  EXPECT_EQ(data.outingFinishCat, 1);
  EXPECT_FALSE(outings.ow->IsActive());

  data.outingFinishCat = 0;
  outings.Open();
  EXPECT_TRUE(outings.ow->noMoneyWithoutCat->IsActive());
  outings.catCnt = 2;
  outings.Open();
  EXPECT_TRUE(outings.ow->noMoney->IsActive());
  EXPECT_FALSE(outings.ow->noMoneyWithoutCat->IsActive());
}

// The stand-in's ads take five seconds; one closed early pays nothing.
TEST(ZUVAdManager, PaysTheAwayRewardTwiceOnlyForAnAdWatchedToTheEnd) {
  TestGame game;
  game.Do(kVillage);
  auto& away = game.Get<ReturnManager>();
  auto& ads = game.Get<ZUVAdManager>();
  game.Away(1200);
  game.Wait(2);  // The ad loads.
  away.GetReturnReward();
  ASSERT_TRUE(ads.CheckADLoaded(AdSlot::TimeAway));
  const double before = Coins(game.Get<Money>().GetMoney());
  const double perSecond = Coins(game.Get<MoneyCalVal>().GetMoneySec(true));

  ads.OnClickAdButton(AdSlot::TimeAway);
  game.RunFrame();
  EXPECT_TRUE(game.services().ads.IsShowing());
  EXPECT_FALSE(game.runtime().hasFocus());
  game.Wait(2);
  game.CloseAd();
  game.Wait(0.5);
  EXPECT_TRUE(away.rw->IsActive());
  EXPECT_TRUE(away.gsl->data.gameEndTime);
  EXPECT_FALSE(away.gsl->isCapture);
  EXPECT_EQ(away.gsl->data.adCntSaved, 0);

  game.Wait(2);  // The slot loads again.
  const LimitVal offered = away.reward;
  ads.OnClickAdButton(AdSlot::TimeAway);
  game.Wait(6);
  EXPECT_FALSE(away.rw->IsActive());
  EXPECT_EQ(away.gsl->data.adCntSaved, 1);
  EXPECT_FALSE(away.gsl->data.gameEndTime);
  // Income runs on in the seconds that the game is not paused.
  EXPECT_NEAR(Coins(game.Get<Money>().GetMoney()) - before, 2 * Coins(offered), 8 * perSecond);
}

TEST(ZUVAdManager, WaitsLongerAfterEachFailedLoad) {
  TestGame game;
  auto& ads = game.Get<ZUVAdManager>();
  ADButton& button = *ads.adBtns[static_cast<int>(AdSlot::Letter)];
  for (const float delay : {2, 4, 8, 16, 32, 64, 64}) {
    ads.OnAdFailedToLoad(static_cast<int>(AdSlot::Letter));
    EXPECT_EQ(button.retryDelay, delay);
  }
  ads.ReportNetworkError(static_cast<int>(AdSlot::Letter));
  ads.OnAdFailedToLoad(static_cast<int>(AdSlot::Letter));
  EXPECT_EQ(button.retryDelay, 15);
  ads.OnAdLoaded(static_cast<int>(AdSlot::Letter));
  EXPECT_EQ(button.retryAttempt, 0);
  EXPECT_TRUE(ads.isInternetConnected);
}

// The free and the ad letter come only while an ad could be shown, or without ads at all.
TEST(LetterManager, LettersComeOnlyWhileAnAdIsReady) {
  const struct {
    const char* settings;
    bool shown;
  } cases[] = {
      {R"({})", true},
      {R"({"standIns": {"ads": {"fails": true}}})", false},
      {R"({"standIns": {"ads": {"fails": true}}, "switches": {"adRemoved": true}})", true},
  };
  for (const auto& [settings, shown] : cases) {
    SCOPED_TRACE(settings);
    TestGame game({.settingsJson = settings});
    game.Do(kVillage);
    game.Wait(12);
    const auto& letters = game.Get<LetterManager>().letterList;
    EXPECT_EQ(letters[LetterManager::kFree]->object().IsActive(), shown);
    EXPECT_EQ(letters[LetterManager::kAd]->object().IsActive(), shown);
  }
}

}  // namespace
}  // namespace tovalin
