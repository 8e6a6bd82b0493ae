/*
 * Checks what survives when the game is left, restarted or killed, and how stored values are read
 * back. The tests change the state through the managers or write preferences directly, then start
 * again. Restart keeps the current progress, whereas Crash keeps only what had already been
 * written, so a test that crashes shows when a save took place. Unusable values fall back to their
 * defaults one by one, damaged files fall back to copies, and a new data version rebuilds the
 * tables.
 */
#include <gmock/gmock.h>
#include <filesystem>
#include "game/foundation/money/JweChecker.h"
#include "game/foundation/money/Money.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/progression/missions/MissionDataManager.h"
#include "game/progression/skills/SkillDataManager.h"
#include "game/progression/toys/ToyDecoDataManager.h"
#include "game/village/development/DevDataManager.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "platform/ProtectedStorage.h"
#include "support/TestGame.h"

namespace tovalin {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(GameSaveLoad, ASaveHoldsTheTrueBalanceEvenWhenItIsZero) {
  TestGame game;
  game.Get<Money>().MoneyUpFunc({5, 1}, true);
  game.Restart();
  game.Do(R"(expect balance {"num":5.08,"a":1})");
  game.Get<Money>().MoneyUpFunc({5.08f, 1}, false);
  game.Restart();
  // A stored zero must not be taken for a missing balance, which would bring back the starting 80.
  game.Do(R"(expect balance {"num":0,"a":0})");
}

TEST(GameSaveLoad, TheAutosaveKeepsALevelWithItsPayment) {
  TestGame game;
  game.Restart();
  const auto buyLevel = [&] {
    // The price is read and paid before the level rises, so it is the price of the level being
    // bought.
    game.Get<Money>().MoneyUpFunc(game.Get<DevDataManager>().GetDevNeedMoney(0), false);
    game.Get<DevDataManager>().SkillLevelUp(0, DevTrack::Level);
  };
  buyLevel();
  game.Wait(11.5);
  // Bought after the first wait, so only a save made during the next 9 seconds can hold this
  // level.
  buyLevel();
  game.Wait(9);
  game.Crash();
  // The two levels cost 35 of the starting 80. Balance and level are checked together because a
  // save holding just one of them would give a free level or a lost payment.
  game.Do("expect balance.num 45");
  EXPECT_EQ(game.Get<DevDataManager>().GetSkillCurLevel(0, DevTrack::Level), 2);
}

TEST(GameSaveLoad, ACrashInTheFirstRunKeepsWhatTheAutosaveWrote) {
  TestGame game;
  game.Get<Money>().MoneyUpFunc({500, 0}, true);
  // No Restart comes first, so the autosave has to work in the very first run too.
  game.Wait(11.5);
  game.Crash();
  game.Do("expect balance.num 580");
}

TEST(GameSaveLoad, ACrashKeepsEitherTheGemsOrWhatTheyBought) {
  TestGame game;
  game.Get<JweChecker>().AddJweByCoupon(35);
  const auto buyCoins = [&] {
    // A failed ASSERT leaves only this lambda; the test itself would go on.
    ASSERT_TRUE(game.Get<JweChecker>().UseJwe(GemSpend::CoinsOneHour));
    game.Get<Money>().MoneyUpFunc({500, 0}, true);
  };
  buyCoins();
  // No frame has run since the purchase, so neither half of it is stored. The 35 coupon gems are,
  // which means they were written as soon as they were added.
  game.Crash();
  game.Do("expect gems 35\nexpect balance.num 80");

  buyCoins();
  // One frame is enough to store the spent gems and the bought coins together.
  game.RunFrame();
  game.Crash();
  game.Do("expect gems 0\nexpect balance.num 580");
}

TEST(GameSaveLoad, AFacilityWithMoreStarsThanThereAreCountsAsLost) {
  TestGame game;
  game.Do("restore fixtures/early.json");
  game.Get<DevDataManager>().skillDataList[0].curLevelList[DevTrack::Stars] = 9;
  game.Restart();
  // The impossible 9 is not lowered to the highest star count; the facility starts over at 1.
  game.Do("expect facilities.0.stars 1");
}

TEST(GameSaveLoad, StampsTheTimeOfLeavingButNotForAnAd) {
  TestGame game;
  game.Do("restore fixtures/early.json");
  auto& gsl = game.Get<GameSaveLoad>();
  gsl.data.gameEndTime.reset();
  // Marks the next departure as one for an ad. It covers a single departure: the flag is down
  // again on return, and later ones are stamped.
  gsl.isCapture = true;
  game.Away(600);
  EXPECT_FALSE(gsl.data.gameEndTime);
  EXPECT_FALSE(gsl.isCapture);

  game.Away(600);
  game.Away(600);
  // A crash writes nothing itself, so the stamp found afterwards was stored on leaving.
  game.Crash();
  game.Do(R"(expect player.gameEndTime "2030/1/1/0/10/0")");
  EXPECT_THAT(game.folder.Read("notifications.jsonl"), HasSubstr("Your cats are waiting!"));
}

TEST(GameSaveLoad, LeavingRemindsOnlyOfCoinsThatTheTimeAwayWillPay) {
  TestGame game;
  game.Away(600);
  // This new player has no income yet, so time away would pay nothing.
  EXPECT_THAT(game.folder.Read("notifications.jsonl"), Not(HasSubstr("schedule")));
}

TEST(GameSaveLoad, AStoredValueThatCannotBeUsedCountsAsAbsent) {
  TestGame game;
  Preferences& store = game.platform().preferences;
  // Each entry is bad in its own way: text that is no number, a thirteenth month, a number stored
  // as text, counts out of range, and a flag stored as a bool. The star count is sound and must
  // survive next to them.
  store.SetText("moneyNum", "lots");
  store.SetText("cashTime", "2030/13/1/0/0/0");
  store.SetText("energy", "2");
  store.SetInt("devCnt", 15);
  store.SetInt("catCnt", -1);
  store.SetInt("star", 7);
  store.SetBool("reviewed", true);
  // Crash saves nothing, so without this the values would never reach the file.
  store.Flush();
  game.Crash();
  game.Do(R"(expect balance.num 80
             expect player.cashTime null
             expect player.energy 3
             expect player.devCnt -1
             expect player.catCnt 0
             expect player.star 7
             expect player.reviewed false)");
}

TEST(GameSaveLoad, AStoredAmountThatNoPlayCanReachCountsAsAbsent) {
  // Some of these pass a careless check: -0.5 truncates to 0, nan fails every comparison, and
  // 1e999 overflows to infinity.
  for (const std::string_view mantissa : {"-5", "-0.5", "nan", "inf", "1e999"}) {
    SCOPED_TRACE(mantissa);
    TestGame game;
    Preferences& store = game.platform().preferences;
    store.SetText("moneyNum", mantissa);
    store.SetText("moneySecNum", mantissa);
    store.Flush();
    game.Crash();
    game.Do(R"(expect balance.num 80
               expect income.num 0)");
  }
}

TEST(GameSaveLoad, AStoredCountBelowZeroCountsAsAbsent) {
  const std::pair<std::string_view, std::string_view> kCounts[] = {
      {"energy", "player.energy 3"},         {"star", "player.star 0"},
      {"point", "player.point 0"},           {"cash", "player.cash 0"},
      {"boxFreeCnt", "player.boxFreeCnt 0"}, {"outingFinishCat", "player.outingFinishCat 0"},
      {"adCnt", "player.adCnt 0"},           {"cashCouponCnt2", "coupons.cashCouponCnt2 0"},
  };
  TestGame game;
  Preferences& store = game.platform().preferences;
  // The counts are spoiled together and then checked one at a time, so each must find its own
  // default: 3 for energy, 0 for the others.
  for (const auto& [key, expected] : kCounts) store.SetInt(key, -3);
  store.Flush();
  game.Crash();
  for (const auto& [key, expected] : kCounts) game.Do("expect " + std::string(expected));
}

TEST(GameSaveLoad, APasswordAmongThePreferencesMovesToProtectedStorage) {
  TestGame game;
  game.platform().preferences.SetText("authPW", "whiskers");
  game.Restart();
  // The first start moves the password; the second has to find it in its new place.
  game.Restart();
  EXPECT_EQ(game.Get<GameSaveLoad>().data.password, "whiskers");
  for (const auto& file : std::filesystem::directory_iterator(game.folder.path())) {
    // Subfolders are skipped, so just the files at the top of the folder are searched.
    if (!file.is_regular_file()) continue;
    EXPECT_THAT(game.folder.Read(file.path().filename().string()), Not(HasSubstr("whiskers")));
  }
}

TEST(GameSaveLoad, StartsWithItsProgressWhenEveryPrimaryFileIsDamaged) {
  TestGame game;
  game.Do("restore fixtures/full.json");
  game.Restart();
  const std::string before = game.Do("record").Dump();
  game.Quit();
  for (const auto& file : std::filesystem::recursive_directory_iterator(game.folder.path())) {
    // extension() sees only the last suffix, so a copy such as list.bytes.bak stays whole.
    if (file.path().extension() == ".bytes" || file.path().filename() == "preferences.json") {
      // Half a file is still present and can be opened, so the loss shows only when its content is
      // read.
      std::filesystem::resize_file(file, file.file_size() / 2);
    }
  }
  // The game has already quit, so this starts it from the damaged files with no save in between.
  game.Crash();
  EXPECT_EQ(game.Do("record").Dump(), before);
}

TEST(GameSaveLoad, ANewDataVersionRebuildsFacilitiesMissionsAndSkills) {
  TestGame game;
  game.Do("restore fixtures/early.json");
  const LimitVal income = game.Get<Money>().secMoneyVal;
  // Alters the facilities, the missions and the skills, so that each leaves a trace which a
  // rebuild would wipe out.
  game.Get<DevDataManager>().skillDataList[0].devMakeMoneyNow = {1, 5};
  game.Get<MissionDataManager>().missionDataList[1].actCnt = 99;
  game.Get<MissionDataManager>().SaveDataAll();
  game.Get<SkillDataManager>().LevelUp(SkillId::CatPrice);
  const auto isRebuilt = [&] {
    return std::array{game.Get<Money>().secMoneyVal == income,
                      game.Get<MissionDataManager>().missionDataList[1].actCnt == 3,
                      game.Get<SkillDataManager>().GetSkillLevel(SkillId::CatPrice) == 0};
  };
  game.Restart();
  // With the same data version the changes must survive. Otherwise the checks below would pass
  // even if nothing had been stored.
  EXPECT_THAT(isRebuilt(), testing::Each(false));

  game.options.settingsJson = R"({"switches": {"latestVersion": "3.1.0"}})";
  // The second start shows that the rebuilt values hold and the old ones do not return.
  for (int start = 0; start < 2; ++start) {
    game.Restart();
    EXPECT_THAT(isRebuilt(), testing::Each(true)) << "start " << start;
  }
}

TEST(GameSaveLoad, ADeveloperBuildPacksItsOwnTablesAndCanSkipTheTutorial) {
  TestGame game({.settingsJson = R"({"switches": {"isTest": true, "tutoTest": false}})"});
  game.Do(R"(expect player.tutoNum 999
             expect player.gameEndLetter "2029/12/31/23/40/0")");
  EXPECT_NE(game.folder.Read("Resources/Patch2.0/A/DevData.bytes"), "");
}

}  // namespace
}  // namespace tovalin
