#include <gmock/gmock.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <numeric>
#include <vector>

#include "base/Format.h"
#include "desktop/Services.h"
#include "engine/Object.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/foundation/interface/ZUVToastManager.h"
#include "game/foundation/money/JweChecker.h"
#include "game/foundation/money/Money.h"
#include "game/foundation/money/MoneyCalVal.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/foundation/save/TestCheck.h"
#include "game/foundation/text/StringManager.h"
#include "game/online/ads/ADButton.h"
#include "game/online/ads/MediationAdManager.h"
#include "game/online/ads/ZUVAdManager.h"
#include "game/online/ads/ZUVStatus.h"
#include "game/progression/away/ReturnManager.h"
#include "game/progression/letters/CatMoneyEffectCtrl.h"
#include "game/progression/letters/LetterManager.h"
#include "game/progression/outings/OutingManager.h"
#include "game/progression/outings/OutingWindow.h"
#include "game/progression/shop/PackageManager.h"
#include "game/progression/shop/ShopManager.h"
#include "game/progression/toys/BoxButton.h"
#include "game/progression/toys/BoxOpen.h"
#include "game/progression/toys/ToyDecoDataManager.h"
#include "game/village/TotalManager.h"
#include "game/village/development/DevDataManager.h"
#include "platform/Settings.h"
#include "playtest/JsonPath.h"
#include "support/TestGame.h"

namespace tovalin {
namespace {

constexpr std::string_view kVillage = "restore fixtures/early.json";
constexpr std::string_view kPassTitle = "include play/steps/pass-title.play";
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

// Whenever the player leaves, the reminder promises the most that could be earned, for when it can.
TEST(ReturnManager, TheReminderAnnouncesAFullAbsence) {
  TestGame game;
  game.Do(kVillage);
  const CivilTime due = (game.clock().LocalNow() + TimeSpan::Minutes(kMostMinutes)).Civil();
  const LimitVal most = game.Get<MoneyCalVal>().GetMoneySec(true).Times(Decimal(60 * kMostMinutes));
  game.Away(60);
  std::optional<Json> scheduled;
  std::ifstream journal(game.folder.File("notifications.jsonl"));
  for (std::string line; std::getline(journal, line);) {
    if (line.find("\"schedule\"") != std::string::npos) scheduled = Json::Parse(line);
  }
  ASSERT_TRUE(scheduled);
  EXPECT_THAT(*scheduled->Find("text")->As<std::string>(), testing::HasSubstr(most.ToString()));
  EXPECT_EQ(*scheduled->Find("fireTime")->As<std::string>(),
            Format("{0}-{1:00}-{2:00}T{3:00}:{4:00}:{5:00}", due.year, due.month, due.day, due.hour,
                   due.minute, due.second));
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

// The window stays true to the presents while it is open, so a collection pays for what it shows.
TEST(OutingManager, ACatBackWhileTheWindowIsOpenFillsItAgain) {
  TestGame game;
  game.Do(kVillage);
  auto& outings = game.Get<OutingManager>();
  outings.OutingInTheBox(outings.tm->catList.front());
  outings.Open();
  EXPECT_TRUE(outings.ow->noMoney->IsActive());
  EXPECT_EQ(outings.ow->outingCatCnt->text(), "1");

  game.Wait(59);
  EXPECT_TRUE(outings.ow->noMoney->IsActive());
  game.Wait(2);
  EXPECT_TRUE(outings.ow->IsActive() && outings.ow->existMoney->IsActive());
  const int shown = outings.finishCatTmp;
  EXPECT_GE(shown, 1);
  EXPECT_EQ(shown, outings.gsl->data.outingFinishCat);
  EXPECT_EQ(outings.income, game.Get<MoneyCalVal>().catOutingMoney.Times(Decimal(shown)));
  outings.GetIncome(/*isX2=*/false);
  EXPECT_EQ(outings.gsl->data.outingFinishCat, 0);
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

// What each slot pays, measured the same way for an ad watched to the end, one closed early and a
// press with ads removed. Coins go on flowing while an ad runs, so they are compared within a few
// seconds' income.
TEST(ZUVAdManager, EachSlotPaysItsRewardOnlyForAWatchedAdOrAtOnceWithAdsRemoved) {
  enum class Way { Watched, ClosedEarly, Removed };
  // NOLINTNEXTLINE(clang-analyzer-optin.performance.Padding): a few cases, read in this order.
  struct Case {
    AdSlot slot;
    // Readies the slot's window and answers what the slot pays, in the units of `worth`.
    std::function<double(TestGame&)> prepare;
    std::function<double(TestGame&)> worth;
    bool coins;
  };
  const auto coins = [](TestGame& game) { return Coins(game.Get<Money>().GetMoney()); };
  const Case cases[] = {
      {AdSlot::Gems, [](TestGame&) { return 30.0; },
       [](TestGame& game) { return double(game.Get<JweChecker>().JweNow()); }, false},
      {AdSlot::Letter,
       [](TestGame& game) {
         auto& letters = game.Get<LetterManager>();
         letters.Open(letters.letterList[LetterManager::kAd]);
         return Coins(letters.moneyWithEffect);
       },
       coins, true},
      {AdSlot::Outing,
       [](TestGame& game) {
         auto& outings = game.Get<OutingManager>();
         outings.gsl->data.outingFinishCat = 1;
         outings.Open();
         return Coins(outings.incomeX4);
       },
       coins, true},
      {AdSlot::ToyBox, [](TestGame&) { return 5.0; },  // A free box's parts.
       [](TestGame& game) {
         const ToyDecoDataManager& items = *game.Get<GameSaveLoad>().tddm;
         return double(std::reduce(items.toyPartsList.begin(), items.toyPartsList.end()) +
                       std::reduce(items.decoPartsList.begin(), items.decoPartsList.end()));
       },
       false},
      {AdSlot::Energy, [](TestGame&) { return 3.0; },
       [](TestGame& game) { return double(game.Get<GameSaveLoad>().data.energy); }, false},
      {AdSlot::TimeAway,
       [](TestGame& game) {
         auto& away = game.Get<ReturnManager>();
         away.GetReturnReward();
         return 2 * Coins(away.reward);
       },
       coins, true},
  };
  // An ad closed early starts no cooldown, so the same game watches one to the end next.
  const std::vector<Way> runs[] = {{Way::ClosedEarly, Way::Watched}, {Way::Removed}};
  for (const Case& c : cases) {
    for (const std::vector<Way>& ways : runs) {
      TestGame game;
      game.Do(kVillage);
      game.Get<TestCheck>().adRemoved = ways[0] == Way::Removed;
      if (c.slot == AdSlot::TimeAway) game.Away(1200);
      auto& ads = game.Get<ZUVAdManager>();
      int paidAds = 0;
      for (const Way way : ways) {
        SCOPED_TRACE(testing::Message()
                     << "slot " << static_cast<int>(c.slot) << ", way " << static_cast<int>(way));
        game.Wait(2);  // The slot's ad loads.
        const double pays = c.prepare(game);
        ASSERT_GT(pays, 0);
        ASSERT_TRUE(ads.CheckADLoaded(c.slot));
        const double perSecond = Coins(game.Get<MoneyCalVal>().GetMoneySec(true));
        const double before = c.worth(game);

        ads.OnClickAdButton(c.slot);
        if (way == Way::Removed) {
          game.RunFrame();
          game.RunFrame();
        } else if (way == Way::Watched) {
          game.Wait(6);
        } else {
          game.Wait(2);
          game.CloseAd();
          game.Wait(0.5);
        }
        if (way != Way::ClosedEarly) ++paidAds;
        EXPECT_NEAR(c.worth(game) - before, way == Way::ClosedEarly ? 0 : pays,
                    c.coins ? 8 * perSecond : 0);
        EXPECT_EQ(game.Get<GameSaveLoad>().data.adCntSaved, paidAds);
      }
    }
  }
}

// A phone often ends the game right after an ad. Each slot's ad is watched by pointer and the game
// is killed in the frame after it pays: the next start still has what the reward changed, the
// count of ads among it. Coins are kept within the income that may come after the save.
TEST(ZUVAdManager, ACrashRightAfterAnAdKeepsWhatItPaid) {
  // What the reward changes beside fields of `state`: `state` leaves decorations out.
  enum class Also { Nothing, Coins, Parts };
  const auto measure = [](TestGame& game, Also also) {
    if (also == Also::Coins) return Coins(game.Get<Money>().GetMoney());
    if (also == Also::Nothing) return 0.0;
    const ToyDecoDataManager& items = *game.Get<GameSaveLoad>().tddm;
    return double(std::reduce(items.toyPartsList.begin(), items.toyPartsList.end()) +
                  std::reduce(items.decoPartsList.begin(), items.decoPartsList.end()));
  };
  const struct {
    AdSlot slot;
    std::string_view watch;                 // From the village to the press that shows the ad.
    std::vector<std::string_view> changed;  // Fields of `state` that the reward changes.
    Also also;
  } cases[] = {
      {AdSlot::Gems,
       "tap hud/shop\nwait 2\ntap gem-ad",
       {"gems", "player.cashTime"},
       Also::Nothing},
      {AdSlot::Letter,
       "tap ad-letter\ntap ad-letter/watch",
       {"player.gameEndLetterEffect"},
       Also::Coins},
      {AdSlot::Outing,
       "away 1500\ntap outing-box\ntap outing/presents/watch",
       {"player.outingFinishCat", "player.outingTime"},
       Also::Coins},
      {AdSlot::ToyBox,
       "tap hud/shop\ndrag 270 800 270 200\nwait 1\ntap free-box",
       {"player.toyBoxTime"},
       Also::Parts},
      {AdSlot::Energy,
       "tap hud/cats\ntap add-energy\ntap energy/ad",
       {"player.energy", "player.energyADCnt", "player.energyADTime"},
       Also::Nothing},
      {AdSlot::TimeAway, "away 1200\ntap hud/away\ntap away/watch", {}, Also::Coins},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "slot " << static_cast<int>(c.slot));
    TestGame game;
    game.Do(kVillage);
    game.Do(kPassTitle);
    game.Do(c.watch);
    ASSERT_TRUE(game.services().ads.IsShowing());
    const Json before = game.Do("state");
    const double measuredBefore = measure(game, c.also);
    game.Do("until player.adCntSaved 1 10");
    const Json paid = game.Do("state");
    const double measuredPaid = measure(game, c.also);
    game.Crash();

    const double slack =
        c.also == Also::Coins ? 2 * Coins(game.Get<MoneyCalVal>().GetMoneySec(true)) : 0;
    if (c.also != Also::Nothing) {
      ASSERT_GT(measuredPaid - measuredBefore, 2 * slack);
    }
    EXPECT_NEAR(measure(game, c.also), measuredPaid, slack);

    std::vector<std::string_view> kept = c.changed;
    kept.insert(kept.end(), {"player.adCnt", "player.adCntSaved"});
    for (const std::string_view path : kept) {
      SCOPED_TRACE(path);
      const Json* value = FindPath(paid, path);
      ASSERT_NE(value, nullptr);
      ASSERT_FALSE(Matches(*FindPath(before, path), *value)) << "the ad did not change it";
      EXPECT_EQ(game.Try(Format("expect {0} {1}", path, value->Dump())), std::nullopt);
    }
  }
}

// An ad that cannot be displayed pays nothing, and the absence after it counts as any other.
TEST(ZUVAdManager, AnAdThatFailsToShowLeavesTheNextAbsenceCounting) {
  TestGame game({.settingsJson = R"({"standIns": {"ads": {"displayFails": true}}})"});
  game.Do(kVillage);
  game.Wait(2);  // The ad loads.
  auto& ads = game.Get<ZUVAdManager>();
  GameSaveLoad& gsl = game.Get<GameSaveLoad>();
  const int gems = game.Get<JweChecker>().JweNow();
  ads.OnClickAdButton(AdSlot::Gems);
  game.Wait(1);
  EXPECT_FALSE(game.services().ads.IsShowing());
  EXPECT_EQ(ads.watchingNum, -1);
  EXPECT_FALSE(ads.adLoadingBack->IsActive());
  EXPECT_EQ(game.Get<JweChecker>().JweNow(), gems);
  EXPECT_FALSE(gsl.isCapture);
  game.Away(1200);
  EXPECT_TRUE(gsl.data.gameEndTime);
}

// Without a key the service never starts: no slot is ever ready, and nothing is asked of it again.
// A player without ads is still paid, as the service is not needed for that.
TEST(MediationAdManager, StopsForGoodWithoutAKey) {
  TestGame game({.settingsJson = R"({"ads": {"key": ""}})"});
  game.Do(kVillage);
  game.Wait(3);
  auto& adapter = game.Get<MediationAdManager>();
  auto& ads = game.Get<ZUVAdManager>();
  EXPECT_TRUE(adapter.isStopped);
  EXPECT_FALSE(adapter.isInit);
  adapter.InitAdPlugin(&ads, kAdSlotCount);
  game.Wait(3);
  EXPECT_FALSE(adapter.isInit);
  EXPECT_FALSE(ads.CheckADLoaded(AdSlot::Gems));

  const int gems = game.Get<JweChecker>().JweNow();
  game.Get<TestCheck>().adRemoved = true;
  ads.OnClickAdButton(AdSlot::Gems);
  game.RunFrame();
  EXPECT_EQ(game.Get<JweChecker>().JweNow(), gems + 30);
  EXPECT_EQ(ads.watchingNum, -1);
}

// Stored free boxes are taken first, without an ad; the button asks for one only after them.
TEST(ZUVAdManager, TheFreeBoxButtonTakesStoredBoxesBeforeItShowsAnAd) {
  TestGame game;
  game.Do(kVillage);
  game.Wait(2);  // The ad loads.
  auto& ads = game.Get<ZUVAdManager>();
  PlayerData& data = game.Get<GameSaveLoad>().data;
  ASSERT_TRUE(ads.boxBtn);
  data.boxFreeCnt = 1;
  game.Get<ShopManager>().Open();
  ads.boxBtn->SetBottonAvailable();
  EXPECT_TRUE(ads.boxBtn->cnt->IsActive());
  EXPECT_EQ(ads.boxBtn->cntText->text(), "1");

  ads.boxBtn->ClickBtn();
  game.RunFrame();
  EXPECT_EQ(data.boxFreeCnt, 0);
  EXPECT_TRUE(game.Get<BoxOpen>().win->IsActive());
  EXPECT_FALSE(game.services().ads.IsShowing());
  EXPECT_FALSE(ads.boxBtn->cnt->IsActive());

  ads.boxBtn->ClickBtn();
  game.RunFrame();
  EXPECT_TRUE(game.services().ads.IsShowing());
}

// Players in Russia are served by ad units of their own, chosen by the system's language, the
// game's or the store's currency.
TEST(MediationAdManager, ChoosesTheUnitsForRussiaByLanguageOrCurrency) {
  const auto russian = [](TestGame& game) {
    return game.Get<MediationAdManager>().GetAdUnitId(0) ==
           game.platform().settings.Texts("ads.units.russia")[0];
  };
  {
    TestGame russia({.language = "ru"});
    EXPECT_TRUE(russian(russia));
  }
  {
    TestGame roubles({.settingsJson = R"({"store": {"currency": "RUB"}})"});
    roubles.Wait(1);
    EXPECT_TRUE(russian(roubles));
  }
  TestGame game;
  EXPECT_FALSE(russian(game));
  game.Get<GameSaveLoad>().data.language = 5;
  game.Restart();
  EXPECT_TRUE(russian(game));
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

// A press on a slot whose ad has not come tells why, and starts nothing: without a network, when
// the next try is due; else only that there is no ad yet.
TEST(ZUVAdManager, APressWithoutAnAdSaysWhyAndStartsNothing) {
  for (const bool offline : {true, false}) {
    SCOPED_TRACE(offline ? "offline" : "no fill");
    TestGame game({.settingsJson = offline ? R"({"standIns": {"ads": {"offline": true}}})"
                                           : R"({"standIns": {"ads": {"fails": true}}})"});
    game.Do(kVillage);
    game.Wait(2);  // The loads have failed.
    auto& ads = game.Get<ZUVAdManager>();
    const ADButton& button = *ads.adBtns[static_cast<int>(AdSlot::Gems)];
    ASSERT_GT(button.retryDelay, 0);
    ASSERT_LE(button.retryDelay, offline ? 15 : 2);
    StringManager& texts = *game.Get<GameSaveLoad>().stringManager;
    const std::string expected =
        offline ? Format(texts.GetLang("ErrorNoInternet"), static_cast<int>(button.retryDelay))
                : texts.GetLang("ErrorNoAds");

    ads.OnClickAdButton(AdSlot::Gems);
    EXPECT_EQ(game.Get<ZUVToastManager>().infoViewer->toastText->text(), expected);
    game.RunFrame();
    EXPECT_FALSE(game.services().ads.IsShowing());
    EXPECT_EQ(ads.watchingNum, -1);
    EXPECT_FALSE(ads.adLoadingBack->IsActive());
    EXPECT_FALSE(game.Get<GameSaveLoad>().isCapture);
    // A load that fails for want of a network is no failure of the service's to count.
    EXPECT_EQ(
        game.folder.Read("analytics.jsonl")
                .find(R"("event":"ad-load-fail","parameters":{"code":"No ad is to be had."})") !=
            std::string::npos,
        !offline);
  }
}

// A watched ad is reported with its slot, and its revenue, in this order, with the network, who
// watched it (the games service's player, or "Anony" without one), the amount and its precision.
TEST(MediationAdManager, ReportsTheRewardAndTheRevenueOfAWatchedAd) {
  for (const char* player : {"", "none"}) {
    SCOPED_TRACE(player);
    TestGame game({.player = player});
    game.Do(kVillage);
    game.Wait(2);  // The ad loads.
    const auto& signedIn = game.platform().gamesSignIn.Player();
    ASSERT_EQ(signedIn.has_value(), *player == '\0');
    game.folder.Write("analytics.jsonl", "");
    game.Get<ZUVAdManager>().OnClickAdButton(AdSlot::Gems);
    game.Wait(6);
    const std::string log = game.folder.Read("analytics.jsonl");
    EXPECT_THAT(log, testing::HasSubstr(R"("event":"ad_reward","parameters":{"adNum":0})"));
    EXPECT_THAT(log, testing::HasSubstr(
                         R"("event":"ad_paid","parameters":{"adNum":0,"net":"stand-in","uid":")" +
                         (signedIn ? signedIn->id : std::string("Anony")) +
                         R"(","rev":0.0,"prec":"exact"})"));
  }
}

// The cooldown states and the general codes are numbered by their places once first used.
TEST(ZUVStatus, NumbersEachSetByItsPlaces) {
  using Timer = ZUVStatus::AdTimmer;
  using Status = ZUVStatus::Status;
  Timer::Number();
  Status::Number();
  EXPECT_EQ(std::tuple(Timer::NONE, Timer::NOT_USE_COOLDOWN, Timer::FINISH_COOLDOWN,
                       Timer::NEEDED_CHECK_COOLDOWN, Timer::CHECKING_COOLDOWN),
            std::tuple(0, 1, 2, 3, 4));
  EXPECT_EQ(std::tuple(Status::NONE, Status::STATUS_SUCCESS, Status::STATUS_UNABLE,
                       Status::STATUS_ABLE_ERROR),
            std::tuple(0, 5, 10, 15));
}

TEST(ADButton, CountsTheCooldownDownAndThenClearsItsStamp) {
  TestGame game;
  game.Do(kVillage);
  auto& outings = game.Get<OutingManager>();
  ADButton& button = *outings.adBtn;
  outings.gsl->data.outingFinishCat = 1;
  outings.Open();
  button.minShouldWait = 30;
  button.timeText = button.btn->caption;
  PlayerData& data = game.Get<GameSaveLoad>().data;
  const DateTime now = game.clock().UtcNow();

  EXPECT_FALSE(button.IsWaitingForCoolDown());  // The timer's steps have found no stamp.
  const struct {
    TimeSpan age;
    const char* shown;
  } cases[] = {{TimeSpan::Seconds(0), "29 : 59"},
               {TimeSpan::Seconds(1799), "00 : 00"},
               {TimeSpan::Seconds(-3600), "29 : 59"}};
  for (const auto& [age, shown] : cases) {
    SCOPED_TRACE(shown);
    button.ResetAdTimmer();
    // Waiting, it shows the time in place of its caption.
    button.SetAdButtonAvailableSetting(/*adLoaded=*/true);
    EXPECT_FALSE(button.btn->interactable);
    button.AdCooldownChecker(now - age);
    EXPECT_EQ(button.timeText->text(), shown);
    EXPECT_TRUE(button.IsWaitingForCoolDown());
  }
  data.outingTime = now - TimeSpan::Seconds(1800);
  button.AdCooldownChecker(data.outingTime);
  EXPECT_FALSE(button.IsWaitingForCoolDown());
  EXPECT_FALSE(data.outingTime);
  EXPECT_TRUE(button.btn->interactable);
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

// Early in the game the golden letter comes three minutes after the last; one that took long to
// pay is back at once.
TEST(LetterManager, TheGoldenLetterComesAgainByTheTimeOfItsAd) {
  const struct {
    double adSeconds;
    bool backAtOnce;
  } cases[] = {{200, true}, {185, false}};
  for (const auto& [adSeconds, backAtOnce] : cases) {
    SCOPED_TRACE(adSeconds);
    TestGame game;
    game.Do(kVillage);
    auto& letters = game.Get<LetterManager>();
    const Object& letter = letters.letterList[LetterManager::kAd]->object();
    letters.GetMoneyEffectTimeSetForOpeningAD();
    game.Wait(adSeconds);
    letters.GetMoneyEffectFromLetter();
    EXPECT_FALSE(letter.IsActive());
    game.Wait(6);
    EXPECT_EQ(letter.IsActive(), backAtOnce);
    game.Wait(500);
    EXPECT_TRUE(letter.IsActive());
  }
}

// A letter is worth at least a few level-ups of the cheapest facility, fewer as the village grows.
TEST(LetterManager, ALetterPaysForSomeLevelUpsWhenItsIncomeWouldNot) {
  TestGame game;
  game.Do("restore fixtures/full.json");
  auto& letters = game.Get<LetterManager>();
  PlayerData& data = letters.gsl->data;
  std::vector<SkillDataList>& rows = letters.gsl->ddm->skillDataList;
  const auto open = [&](LetterManager::Timer letter, int lastBuilt, TutorialStep step) {
    data.devCnt = lastBuilt;
    data.tutoNum = step;
    letters.Open(letters.letterList[letter]);
    letters.CloseNoSound();
    return letter == LetterManager::kAd ? letters.moneyWithEffect : letters.moneyWithoutEffect;
  };
  // The letter's worth over what its income alone would be, which is all that it is worth in the
  // tutorial.
  const auto raise = [&](LetterManager::Timer letter, int lastBuilt) {
    const LimitVal income = open(letter, lastBuilt, TutorialStep::Farewell);
    return Coins(open(letter, lastBuilt, TutorialStep::Finished)) / Coins(income);
  };
  const auto costAll = [&](LimitVal cost) {
    for (SkillDataList& row : rows) row.SkillNeedMoneyNow = cost;
  };
  const LimitVal ad = open(LetterManager::kAd, 14, TutorialStep::Farewell);
  const LimitVal free = open(LetterManager::kFree, 14, TutorialStep::Farewell);

  costAll(ad.Times(Decimal(1000000)));
  EXPECT_NEAR(raise(LetterManager::kAd, 9), 16.499, 1e-3);
  EXPECT_NEAR(raise(LetterManager::kAd, 13), 5.368, 1e-3);

  // A free letter's worth starts at the first facility's level-up.
  const LimitVal cheap = free.Times(Decimal(1000));
  costAll(free.Times(Decimal(5000)));
  rows[7].SkillNeedMoneyNow = cheap;
  EXPECT_NEAR(Coins(open(LetterManager::kFree, 13, TutorialStep::Finished)) / Coins(cheap), 1,
              1e-4);
  EXPECT_NEAR(Coins(open(LetterManager::kFree, 9, TutorialStep::Finished)) / Coins(cheap), 3.64,
              1e-3);
  // The eighth facility is not built.
  EXPECT_NEAR(Coins(open(LetterManager::kFree, 6, TutorialStep::Finished)) / Coins(cheap), 5 * 3.64,
              1e-3);

  costAll(free.Times(Decimal(1).Shifted(-6)));
  EXPECT_NEAR(raise(LetterManager::kFree, 13), 1, 1e-6);
}

// The package letter can be tapped only while it is due, so that it pays once every twelve hours.
TEST(LetterManager, ThePackageLetterPaysAnHoursIncomeTwiceADay) {
  TestGame game;
  game.Do(kVillage);
  game.Do(kPassTitle);
  const auto letters = [&game] { return &game.Get<LetterManager>(); };
  const auto isDue = [&] {
    game.RunFrame();
    const Object& letter = letters()->letterList[LetterManager::kPackage]->object();
    return letter.IsActive() && letter.Find("package-letter")->IsActive();
  };
  letters()->pm->packageNumList = {PackageId::Letter};
  letters()->pm->SaveData();
  letters()->SetStartLetter2(/*immediately=*/true);
  EXPECT_FALSE(isDue());
  game.Wait(6);
  ASSERT_TRUE(isDue());
  // It stands at the edge of the village.
  game.Do("drag 450 500 150 500\nwait 1");

  const LimitVal hour = game.Get<MoneyCalVal>().GetMoneySec(true).Times(Decimal(3600));
  game.Do("tap package-letter");
  EXPECT_EQ(letters()->moneyWithEffect2, hour);
  const double before = Coins(game.Get<Money>().GetMoney());
  game.Do("tap package-letter/collect");
  EXPECT_NEAR(Coins(game.Get<Money>().GetMoney()) - before, Coins(hour), 0.01 * Coins(hour));
  EXPECT_FALSE(isDue());
  game.Do("absent package-letter");
  game.Wait(30);
  EXPECT_FALSE(isDue());

  game.Restart(11 * 3600);
  game.Do(kPassTitle);
  EXPECT_FALSE(isDue());
  game.Restart(3600);
  game.Do(kPassTitle);
  EXPECT_TRUE(isDue());
}

TEST(CatMoneyEffectCtrl, LightsComeOnOneByOneAndThePortersSetOffASecondApart) {
  TestGame game;
  game.Do(kVillage);
  auto& parade = game.Get<CatMoneyEffectCtrl>();
  const auto lit = [&] {
    return std::ranges::count_if(parade.lightlist,
                                 [](const Animator* light) { return light->GetBool("TurnON"); });
  };
  const auto walking = [&] {
    return std::ranges::count_if(parade.catList,
                                 [](const Animator* cat) { return cat->object().IsActive(); });
  };
  ASSERT_EQ(parade.lightlist.size(), 6u);
  game.Get<LetterManager>().StartMoneyEffect();
  game.Wait(1.1);
  EXPECT_EQ(lit(), 3);
  EXPECT_EQ(walking(), 0);
  game.Wait(2.1);  // The laps have begun.
  EXPECT_EQ(lit(), 6);
  EXPECT_EQ(walking(), 1);
  game.Wait(1.5);
  EXPECT_EQ(walking(), 2);

  // A second payment starts again from the first light, and sends every porter back to the door.
  game.Get<LetterManager>().StartMoneyEffect();
  game.Wait(3.2);
  EXPECT_NE(parade.catList[0]->object().position, Vec2{});
  EXPECT_EQ(parade.catList[1]->object().position, Vec2{});
  EXPECT_EQ(parade.catList[4]->object().position, Vec2{});
  game.Wait(60);
  EXPECT_FALSE(parade.isActive);
  EXPECT_EQ(lit(), 0);
  EXPECT_EQ(walking(), 0);
}

}  // namespace
}  // namespace tovalin
