/*
 * Checks the way of a village into a cloud record and back: GetDataForSave builds the record from
 * the running game, and SettingDataLoaded takes one in or refuses it whole. Most tests spoil or
 * trim a fixture, restore it, and compare the record that the game makes next with the one sent.
 * One test sends the same records to a real backend over HTTP, to hold its check and the game's
 * together. A record needs a uid to be taken, so those made by a game without an account are given
 * one first.
 */
#include <gmock/gmock.h>
#include <httplib.h>
#include "backend/BackendServer.h"
#include "backend/SheetLimits.h"
#include "base/Record.h"
#include "desktop/storage/Disk.h"
#include "engine/Scenes.h"
#include "game/foundation/money/Money.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/foundation/save/TestCheck.h"
#include "game/online/cloud/CloudMapping.h"
#include "game/online/cloud/GameDataManager.h"
#include "game/progression/missions/MissionDataManager.h"
#include "game/progression/missions/MissionManager.h"
#include "game/progression/shop/PackageManager.h"
#include "game/progression/skills/SkillDataManager.h"
#include "game/village/TotalManager.h"
#include "game/village/cats/CatDataManager.h"
#include "support/TempFolder.h"
#include "support/TestGame.h"

namespace tovalin {
namespace {

using testing::ElementsAre;

// Both value() calls throw when the file or its JSON cannot be read, so a test never goes on with
// an empty record.
GameData Fixture(const std::string& name) {
  return FromJson<GameData>(Disk::Read(TestFilesFolder() + "/fixtures/" + name).value()).value();
}

// Takes the record in, then drops the running game without a regular save, so what comes back can
// only be what the restore itself had stored. The answer is a new record made by the relaunched
// game, not the one passed in.
GameData Restore(TestGame& game, const GameData& record) {
  EXPECT_TRUE(game.Get<GameDataManager>().SettingDataLoaded(record));
  game.Crash();
  return game.Get<GameDataManager>().GetDataForSave();
}

TEST(GameDataManager, ARestoredRecordComesBackAfterACrash) {
  TestGame game;
  GameData sent = Fixture("full.json");
  const GameData back = Restore(game, sent);
  // Checked here, because the comparison below copies moneySec from the answer and would not
  // notice a zero.
  EXPECT_GT(back.moneySec, 0);
  EXPECT_EQ(back.gameEndTime, game.clock().UtcNow());

  // What is worked out anew, or belongs to the account.
  sent.uid = back.uid;
  sent.email = back.email;
  sent.moneySec = back.moneySec;
  sent.aSec = back.aSec;
  sent.energyTime = sent.energyADTime = std::nullopt;
  // Looked up by catID and not by position in the sent list, so the answer's list must stand in
  // the order of the ids.
  for (auto& kind : sent.catData) kind.catSkinSetted = back.catData.at(kind.catID).catSkinSetted;
  sent.gameEndTime = sent.gameEndTimeOm = back.gameEndTime;
  // Comparing the JSON covers all the fields that a record writes, so a new field that is not
  // restored fails here without a line of its own.
  EXPECT_EQ(ToJson(back), ToJson(sent));
  EXPECT_THAT(game.Get<PackageManager>().catList, ElementsAre(-1, -2, -3));
}

// The skill points that the player has earned: those unspent and those that the skills hold.
int EarnedPoints(TestGame& game) {
  int earned = game.Get<GameSaveLoad>().data.point;
  // A skill holds its cost once for each level: at level 3 with a cost of 2 it adds 6 points.
  for (const SkillData& skill : game.Get<SkillDataManager>().skillDataList)
    earned += skill.skillLevel * skill.cost;
  return earned;
}

// Clears missions as the player does: meets the mission shown, then presses its clear button.
void ClearMissions(TestGame& game, int count) {
  auto& rows = game.Get<MissionDataManager>();
  auto& missions = game.Get<MissionManager>();
  for (int i = 0; i < count; ++i) {
    // Read before the clear, which moves curMissionID on to the next row.
    const MissionData& mission = rows.missionDataList.at(rows.curMissionID);
    // Reports the whole target as progress in one call, so the mission is met whatever it asks
    // for.
    missions.MissionClearCheck(mission.missionCode, mission.targetNum, rows.GetActCnt());
    // A failed assertion leaves this helper but not the test that called it, which is why the
    // caller checks curMissionID again.
    ASSERT_TRUE(rows.ClearCheck(rows.curMissionID)) << "mission " << rows.curMissionID;
    missions.ClearMission();
  }
}

// A cloud load, and a build of another data version, count the points anew from the missions
// cleared: each comes to what the player had earned, wherever in a pass they stood.
TEST(GameDataManager, TheSkillPointsEarnedAreKeptByACloudLoadAndANewDataVersion) {
  // Each mission cleared earns one point: the full village starts at 184, so 5 clears make 189 and
  // 12 make 196. It stands at mission 2, so 11 clears reach row 13, the last, and the twelfth
  // wraps round to row 0.
  const struct {
    const char* where;
    const char* village;
    int cleared;
    int mission;
    int earned;
  } kCases[] = {
      {"the start of a pass", "early.json", 0, 0, 14},
      {"the first mission cleared", "early.json", 1, 1, 15},
      {"the middle of a later pass", "full.json", 5, 7, 189},
      {"the last row of a pass", "full.json", 11, 13, 195},
      {"the start of the next pass", "full.json", 12, 0, 196},
  };
  for (const auto& [where, village, cleared, mission, earned] : kCases) {
    SCOPED_TRACE(where);
    GameData record;
    {
      // This game ends with its block, before the one that receives the record starts; just the
      // record outlives it.
      TestGame game;
      game.Do(std::string("restore fixtures/") + village);
      ClearMissions(game, cleared);
      ASSERT_EQ(game.Get<MissionDataManager>().curMissionID, mission);
      ASSERT_EQ(EarnedPoints(game), earned);
      record = game.Get<GameDataManager>().GetDataForSave();
    }
    record.uid = "player";  // Of the account that it was sent from.
    TestGame game;
    Restore(game, record);
    EXPECT_EQ(game.Get<MissionDataManager>().curMissionID, mission);
    EXPECT_EQ(EarnedPoints(game), earned) << "after a cloud load";
    // The options are read at a launch, so the new data version counts from the restart on.
    game.options.settingsJson = R"({"switches": {"latestVersion": "3.1.0"}})";
    game.Restart();
    EXPECT_EQ(EarnedPoints(game), earned) << "after a new data version";
  }
}

// A device keeps the packages that it owns through a cloud load of a record without them, so
// every record that it makes from then on names them, and the next device gets them back.
TEST(GameDataManager, APackageThatTheDeviceOwnsStaysInEveryLaterRecord) {
  GameData carried;
  {
    TestGame game;
    game.Do("restore fixtures/full.json");
    // The device owns its packages from full.json, and the record loaded over them names none; the
    // record made afterwards must name them all the same.
    carried = Restore(game, Fixture("early.json"));
    EXPECT_EQ(game.Get<TotalManager>().catList.size(), 8u);
  }
  EXPECT_THAT(carried.buyList, ElementsAre(6, 7, 8));
  carried.uid = "player";
  TestGame next;
  EXPECT_THAT(Restore(next, carried).buyList, ElementsAre(6, 7, 8));
  EXPECT_EQ(next.Get<TotalManager>().catList.size(), 8u);
  EXPECT_THAT(next.Get<PackageManager>().catList, ElementsAre(-1, -2, -3));

  // A received list is kept whole and in its order, and what it names already is not added again.
  GameData buying = Fixture("early.json");
  buying.buyList = {0, 7, 10};
  // The device owns 6, 7 and 8. The received list has 7 already, so 6 and 8 alone are added,
  // behind it.
  EXPECT_THAT(Restore(next, buying).buyList, ElementsAre(0, 7, 10, 6, 8));
}

// The game and the backend make one check of a cloud record: the backend keeps the records that
// the game sends and would restore, and refuses, keeping nothing, those that it would not.
TEST(GameDataManager, TheBackendKeepsJustTheRecordsTheGameWouldRestore) {
  TestGame game;
  // Taken before the restore below, which replaces the new game's village.
  const GameData fresh = game.Get<GameDataManager>().GetDataForSave();
  const GameData full = Restore(game, Fixture("full.json"));
  const GameSaveLoad& gsl = game.Get<GameSaveLoad>();
  EXPECT_EQ(SheetLimits(), TableLimitsOf(gsl)) << "the backend reads the tables the game loads";
  // Spoils a copy, so each case differs from the full village in one thing and a refusal has one
  // cause.
  const auto spoilt = [&full](auto spoil) {
    GameData record = full;
    spoil(record);
    return record;
  };
  const struct {
    const char* name;
    GameData record;
    bool restorable;
  } kCases[] = {
      {"a new game's", fresh, true},
      {"a full village's", full, true},
      {"a facility past the last", spoilt([](GameData& r) { r.devCnt = 1000; }), false},
      {"negative coins", spoilt([](GameData& r) { r.money = -80; }), false},
      {"a unit past the last", spoilt([](GameData& r) { r.a = 100'000; }), false},
      {"no tutorial step", spoilt([](GameData& r) { r.tutoNum = TutorialStep{-100}; }), false},
      {"a level past the table", spoilt([](GameData& r) { r.devData[0].curLevelList[0] = 1081; }),
       false},
      {"a mission past the table", spoilt([](GameData& r) { r.curMissionID = 15; }), false},
  };

  TempFolder folder;
  BackendServer server({.database = folder.File("backend.sqlite"), .logRequests = false});
  server.Start();
  httplib::Client client("127.0.0.1", server.port());
  const std::optional<Json> account = Json::Parse(client.Post("/auth1/anonymous")->body);
  const std::string uid = *account->Find("uid")->As<std::string>();
  const httplib::Headers bearer{
      {"Authorization", "Bearer " + *account->Find("token")->As<std::string>()}};
  for (const auto& [name, sent, restorable] : kCases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(IsPlayable(sent, gsl), restorable);
    // The backend's answer must depend on the content, so the record carries the uid of the
    // account that the token belongs to.
    GameData record = sent;
    record.uid = uid;
    // Empties the account between the cases. Otherwise the record kept for an earlier case would
    // still answer the load with 200 where a refused one must give 404.
    client.Post("/api1/main/testinit", bearer, "uid=" + uid, "application/x-www-form-urlencoded");
    const httplib::Result saved =
        client.Put("/api1/main/saveGameData", bearer, ToJson(record), "application/json");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->status, restorable ? 200 : 400) << saved->body;
    const httplib::Result loaded = client.Post("/api1/main/loadGameData", bearer, "uid=" + uid,
                                               "application/x-www-form-urlencoded");
    EXPECT_EQ(loaded->status, restorable ? 200 : 404);
  }
}

// The time away and the outings are stamped only when they would pay, and the unpaid outings only
// travel once the tutorial has shown them.
TEST(GameDataManager, TheRecordStampsTimeAwayAndOutingsOnlyWhenTheyCount) {
  struct Case {
    int tutoNum;
    float income;
    int cats;
    bool away;
    bool outings;
    int outingFinishCat;
  };
  // Time away counts from step 51 and needs an income; the outings need a cat as well, so step 51
  // with no cats stamps the first and not the second. The count of unpaid outings is 0 at step 20
  // and travels from step 21 on.
  constexpr Case kCases[] = {
      {50, 5, 3, false, false, 2},  {51, 5, 0, true, false, 2},  {51, 5, 3, true, true, 2},
      {999, 0, 3, false, false, 2}, {20, 5, 3, false, false, 0}, {21, 5, 3, false, false, 2},
  };
  TestGame game;
  auto& gsl = game.Get<GameSaveLoad>();
  auto& money = game.Get<Money>();
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << "step " << c.tutoNum << ", income " << c.income);
    // One game serves all the cases, so each sets all the values that the stamps depend on.
    gsl.data.tutoNum = TutorialStep{c.tutoNum};
    gsl.data.catCnt = c.cats;
    gsl.data.outingFinishCat = 2;
    money.secMoneyNum = c.income;
    money.secA = 3;
    const GameData record = game.Get<GameDataManager>().GetDataForSave();
    EXPECT_EQ(record.gameEndTime.has_value(), c.away);
    EXPECT_EQ(record.gameEndTimeOm.has_value(), c.outings);
    EXPECT_EQ(record.outingFinishCat, c.outingFinishCat);
    // secA is 3 in each case, but without an income its unit is recorded as 0.
    EXPECT_EQ(record.aSec, c.income > 0 ? 3u : 0u);
    EXPECT_EQ(record.catOpenNum, 0);
  }
}

TEST(GameDataManager, ListsOfOtherLengthsContributeWhatFits) {
  TestGame game;
  // Gives the device a richer village first, so what the short lists below leave out can be told
  // from what they bring.
  game.Do("restore fixtures/full.json");
  GameData sent = Fixture("early.json");
  sent.money = 0;
  sent.collectLevel = {4};
  sent.stickerBuy = {1, 21, -1};
  sent.toyPartsList = {9};
  sent.decoPartsList.push_back(3);
  sent.devData.resize(1);
  sent.skillDataList.resize(9);
  sent.buyList = {0, 10, 99};
  sent.catData[2].catID = 7;
  sent.mailRewardStateList.clear();
  const GameData back = Restore(game, sent);

  // The record came with no coins, and the village starts with 80 instead.
  EXPECT_EQ(LimitVal(back.money, back.a), LimitVal(80, 0));
  // The sticker quest follows the four packs owned, whatever the record said.
  EXPECT_THAT(back.collectGoal, ElementsAre(3, 11, 46, 6, 10, 15, 6));
  EXPECT_THAT(back.stickerBuy, ElementsAre(0, 1, 2, 5));
  EXPECT_THAT(back.toyLevelList, ElementsAre(0, 2, 2, 1, 2, 3, 1, 1, 2, 2, 1, 1));
  EXPECT_EQ(back.decoPartsList.size(), 16u);
  EXPECT_EQ(back.devData[0].curLevelList[0], 31);
  // The record was cut to one facility, so facility 0 takes its level of 31 while facility 1 keeps
  // the 690 it had.
  EXPECT_EQ(back.devData[1].curLevelList[0], 690);
  EXPECT_TRUE(back.mailRewardStateList.at(1).gotReward);
  EXPECT_EQ(game.Get<CatDataManager>().catData[2].catSkinList[0].catID, 7);
  EXPECT_TRUE(game.Get<TestCheck>().adRemoved);
}

TEST(GameDataManager, ARecordThatTheGameCouldNotRunWithChangesNothing) {
  void (*const spoilers[])(GameData&) = {
      [](GameData& r) { r.uid.clear(); },
      [](GameData& r) { r.money = INFINITY; },
      [](GameData& r) { r.aSec = 703; },
      [](GameData& r) { r.devCnt = 15; },
      [](GameData& r) { r.quickNumDev = -2; },
      [](GameData& r) { r.catCnt = 49; },
      [](GameData& r) { r.curMissionID = 14; },
      [](GameData& r) {
        // The highest level depends on the facility: 361 is too much here, while facility 1 stands
        // at 690 in the test above.
        r.devData[14].curLevelList = {361, 1, 1};
      },
      [](GameData& r) {
        r.devData[0].curLevelList = {1, 0, 1};
      },
      [](GameData& r) {
        r.devData[0].curLevelList = {1, 1};
      },
      [](GameData& r) { r.decoLevelList[3] = 11; },
      [](GameData& r) { r.skillDataList[0] = -1; },
      [](GameData& r) { r.jweCheckList[1] = -2'000'000'000; },
      [](GameData& r) { r.jweUsedList[1] += 3; },  // More gems spent than were ever had.
      [](GameData& r) { r.catData.resize(15); },
      [](GameData& r) { r.catData[1].catID = 14; },
      [](GameData& r) {
        // The list of skins is built from the first cat before assign replaces that cat.
        r.catData.assign(10, {.catSkinList = std::vector(5, r.catData[0].catSkinList[0])});
      },
      [](GameData& r) { r.catData[0].catSkinList[0].skinNum[0] = 99; },
      [](GameData& r) { r.catData[0].catSkinSetted.skinNum = {1}; },
  };
  TestGame game;
  auto& gdm = game.Get<GameDataManager>();
  const std::string before = ToJson(gdm.GetDataForSave());
  // SettingDataLoaded also takes what FromJson answers as it is, here for a time that cannot be
  // read.
  EXPECT_FALSE(gdm.SettingDataLoaded(FromJson<GameData>(R"({"uid":"a","cashTime":"never"})")));
  for (std::size_t i = 0; i < std::size(spoilers); ++i) {
    GameData record = Fixture("early.json");
    spoilers[i](record);
    EXPECT_FALSE(gdm.SettingDataLoaded(record)) << "spoiler " << i;
  }
  // Compared once after all the refusals, so a change left by a single one of them shows, and no
  // scene load may be waiting either.
  EXPECT_EQ(ToJson(gdm.GetDataForSave()), before);
  EXPECT_FALSE(game.runtime().scenes().IsSwitchDue());
}

}  // namespace
}  // namespace tovalin
