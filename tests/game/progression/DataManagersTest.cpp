/*
 * Checks how the managers of skills, missions, toys with decorations and sticker packs refresh,
 * load and save their lists. The tests write straight into a manager's public lists, or into the
 * save data reached through gsl, then call UpdateData(true) or save and restart the game. Results
 * are read from those lists or through the getters. After a restart the manager is fetched again,
 * since a reference taken earlier belongs to the game that has ended.
 */
#include <gmock/gmock.h>
#include "game/foundation/save/GameSaveLoad.h"
#include "game/progression/missions/MissionDataManager.h"
#include "game/progression/skills/SkillDataManager.h"
#include "game/progression/stickers/StickerBuyDataManager.h"
#include "game/progression/toys/ToyDecoDataManager.h"
#include "support/TestGame.h"

namespace tovalin {
namespace {

TEST(SkillDataManager, ARefreshSpendsPointsInRotationUpToTheMaximum) {
  TestGame game;
  auto& sdm = game.Get<SkillDataManager>();
  // One round over the six skills costs 3 + 2 + 3 + 2 + 3 + 3 = 16 points. With 5 points, skills 0
  // and 1 take 3 and 2, so skill 2 is next. 300 points pay 14 rounds, 224 points, and leave 76
  // that no skill can take.
  const struct {
    int points, left, next;
    std::vector<int> levels;
  } cases[] = {
      {2, 2, 0, {0, 0, 0, 0, 0, 0}},
      {5, 0, 2, {1, 1, 0, 0, 0, 0}},
      {18, 2, 0, {1, 1, 1, 1, 1, 1}},
      {300, 76, SkillDataManager::kNoSkill, {14, 14, 14, 14, 14, 14}},
  };
  for (const auto& [points, left, next, levels] : cases) {
    SCOPED_TRACE(points);
    sdm.gsl->data.point = points;
    // Levels are worked out from zero, not added to those of the case before: 18 points buy one
    // level everywhere and leave 2. The rotation waits for a skill it cannot pay, so 2 points buy
    // nothing although skill 1 costs 2.
    sdm.UpdateData(true);
    EXPECT_EQ(sdm.gsl->data.point, left);
    EXPECT_EQ(sdm.LevelUpCheck(), next);
    EXPECT_TRUE(std::ranges::equal(sdm.skillDataList, levels, {}, &SkillData::skillLevel));
  }
  // These rest on level 14, left by the last case: 1 + 14 × 0.1 = 2.4, 1 + 14 × 0.15 = 3.1, 14 × 7
  // = 98, and 1.2 to the 14th power is about 12.8392.
  const float values[] = {2.4f, 3.1f, 98, 12.8392f, 0.65f, 0.65f};
  for (int id = 0; id < SkillId::kCount; ++id)
    EXPECT_NEAR(sdm.GetValueBySkill(id), values[id], 1e-4);
  EXPECT_EQ(sdm.SetAndGetSkillNum(SkillId::FacilityIncome, true), 240);
  EXPECT_EQ(sdm.SetAndGetSkillNum(SkillId::CatPrice, true), 35);
}

template <class Field>
std::vector<Field> Column(const std::vector<SkillData>& skills, Field SkillData::*field) {
  std::vector<Field> column;
  for (const SkillData& skill : skills) column.push_back(skill.*field);
  return column;
}

TEST(SkillDataManager, ANewDataVersionRewritesIncrementsAndCostsButKeepsEachMaximum) {
  TestGame game;
  auto& stored = game.Get<SkillDataManager>();
  const int maxima[] = {3, 14, 20, 1, 9, 0};
  for (int id = 0; id < SkillId::kCount; ++id) {
    // The stored 5 and 1 differ from the increments and costs expected below, so a value that was
    // not rewritten would show.
    stored.skillDataList[id] = {.skillLevel = 1, .skillData = 5, .maxLevel = maxima[id], .cost = 1};
  }
  stored.SaveData();
  game.options.settingsJson = R"({"switches": {"latestVersion": "3.1.0"}})";
  game.Restart();

  const auto& skills = game.Get<SkillDataManager>().skillDataList;
  EXPECT_THAT(Column(skills, &SkillData::maxLevel), testing::ElementsAreArray(maxima));
  EXPECT_THAT(Column(skills, &SkillData::cost), testing::ElementsAre(3, 2, 3, 2, 3, 3));
  EXPECT_THAT(Column(skills, &SkillData::skillData),
              testing::ElementsAre(0.1f, 0.15f, 7, 1.2f, 0.025f, 0.025f));
  EXPECT_THAT(Column(skills, &SkillData::skillLevel), testing::Each(0));
}

// Row 0 asks for one more facility each time that it is cleared, at the start of every pass.
TEST(MissionDataManager, CountsPointsFromPassesOrForOldSavesFromFacilities) {
  TestGame game;
  auto& mdm = game.Get<MissionDataManager>();
  PlayerData& player = mdm.gsl->data;
  player.devCnt = 4;
  // A pass has 14 missions. In a "3.0" save, row 0 starts by asking for 2: asked 4 at mission 7
  // means one whole pass and 7 more, 14 + 7 = 21; at mission 0 both passes are over, 28. An older
  // or unreadable version counts by devCnt, here 4, instead: 3 × 14 + 7 = 49, or 4 × 14 = 56 at
  // mission 0.
  const struct {
    const char* version;
    int facilitiesAsked, curMissionID, points;
  } cases[] = {
      {"3.0", 2, 0, 0},   {"3.0", 3, 1, 1},    {"3.0", 4, 0, 28}, {"3.0", 4, 7, 21},
      {"3.0", 4, 13, 27}, {"2.3.1", 4, 7, 49}, {"", 4, 7, 49},    {"x.9", 4, 0, 56},
  };
  for (const auto& [version, facilitiesAsked, curMissionID, points] : cases) {
    SCOPED_TRACE(testing::Message() << version << ", " << facilitiesAsked << ", " << curMissionID);
    player.version = version;
    mdm.missionDataList[0].actCnt = facilitiesAsked;
    mdm.curMissionID = curMissionID;
    mdm.UpdateData(true);
    EXPECT_EQ(player.point, points);
  }
}

TEST(MissionDataManager, EventsAddUpOnlyForTheCurrentMission) {
  TestGame game;
  auto& mdm = game.Get<MissionDataManager>();
  // The first mission is current, so these 5 bubbles are dropped and do not help row 9 later.
  EXPECT_EQ(mdm.ClearCheck(MissionCode::CollectBubble, 0, 5), MissionDataManager::kNoRow);
  EXPECT_EQ(mdm.ClearCheck(MissionCode::OpenWallpaperMaker, 0, 1), 7);

  mdm.curMissionID = 9;
  mdm.SaveCurMissionID();
  EXPECT_EQ(mdm.ClearCheck(MissionCode::CollectBubble, 0, 4), MissionDataManager::kNoRow);
  game.Restart();
  auto& reloaded = game.Get<MissionDataManager>();
  // The 4 from before the restart and these 3 together pass the 5 asked for; neither is enough
  // alone. The progress text stops at 5 instead of showing 7.
  EXPECT_EQ(reloaded.ClearCheck(MissionCode::CollectBubble, 0, 3), 9);
  EXPECT_EQ(reloaded.GetMissionProcess(), "5/5");
  EXPECT_TRUE(reloaded.ClearCheck(7));
}

TEST(ToyDecoDataManager, AShortListIsPaddedAndAnUnusableOneStartsAgainAlone) {
  TestGame game;
  auto& before = game.Get<ToyDecoDataManager>();
  before.toyPartsList = {25};
  // 11 is one above the highest toy level that the next test uses, and it spoils this list alone;
  // the other two are merely short.
  before.toyLevelList = {11};
  before.decoLevelList = {10};
  before.SaveData();
  game.Restart();

  const auto& tddm = game.Get<ToyDecoDataManager>();
  EXPECT_THAT(tddm.toyPartsList, testing::ElementsAre(25, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
  EXPECT_EQ(tddm.toyLevelList, std::vector(12, 0));
  EXPECT_EQ(tddm.GetDecoPercent(0), 11);
  EXPECT_EQ(tddm.GetDecoPercent(14), 1);
}

// Minutes for the away toy, a chance for the two bubble toys and a factor for the rest, each by
// level; a number that is no toy changes nothing it multiplies.
TEST(ToyDecoDataManager, AnswersEachBonusInItsOwnKind) {
  TestGame game;
  auto& tddm = game.Get<ToyDecoDataManager>();
  tddm.Init();
  const struct {
    int toy, level;
    float bonus;
  } cases[] = {
      {ToyId::AwayMinutes, 0, 0},      {ToyId::AwayMinutes, 10, 550},
      {ToyId::BubblePaysItself, 0, 0}, {ToyId::BubblePaysItself, 10, 1.0f},
      {ToyId::BubblePaysDouble, 0, 0}, {ToyId::BubblePaysDouble, 10, 0.9f},
      {ToyId::Income1, 0, 1},          {ToyId::Income1, 10, 3.0f},
      {ToyId::AdLetter1, 1, 1.1f},     {ToyId::AdLetter1, 10, 3.0f},
      {ToyId::VisitMoney, 7, 1.8f},    {ToyId::FreeLetter2, 3, 1.4f},
  };
  for (const auto& c : cases) {
    tddm.toyLevelList[c.toy] = c.level;
    EXPECT_FLOAT_EQ(tddm.GetToyPercent(c.toy), c.bonus) << c.toy << " at " << c.level;
  }
  // The toy lists hold 12 entries, so 12 is the first number past their end.
  EXPECT_EQ(tddm.GetToyPercent(12), 1);
  EXPECT_EQ(tddm.GetToyPercent(-1), 1);
  tddm.decoLevelList[3] = 1;
  EXPECT_FLOAT_EQ(tddm.GetDecoPercent(3), 1.5f);
}

// The table prices only the first packs; the later ones cost what the game says, whatever a save
// holds, and a save from a build with fewer packs is completed with packs not owned.
TEST(StickerBuyDataManager, FixesTheLaterPricesAndCompletesAShortList) {
  TestGame game;
  std::vector<StickerData>& fresh = game.Get<StickerBuyDataManager>().stickerDataList;
  ASSERT_THAT(fresh, testing::SizeIs(21));
  std::vector<int> prices;
  for (const StickerData& pack : fresh) {
    EXPECT_FALSE(pack.get);
    prices.push_back(pack.star);
  }
  EXPECT_THAT(prices, testing::ElementsAre(1, 2, 3, 3, 5, 5, 15, 15, 7, 7, 7, 7, 7, 7, 7, 7, 10, 10,
                                           15, 15, 15));

  // Cuts off the last nine packs. Of the two altered prices, pack 2 keeps its stored 9, while pack
  // 10 goes back to 7.
  fresh.resize(12);
  fresh[2] = {.id = 2, .star = 9, .get = true};
  fresh[10].star = 1;
  game.Get<StickerBuyDataManager>().SaveData();
  game.Restart();

  const std::vector<StickerData>& loaded = game.Get<StickerBuyDataManager>().stickerDataList;
  ASSERT_THAT(loaded, testing::SizeIs(21));
  EXPECT_EQ(loaded[2].star, 9);
  EXPECT_TRUE(loaded[2].get);
  EXPECT_EQ(loaded[10].star, 7);
  EXPECT_EQ(loaded[20].id, 20);
  EXPECT_EQ(loaded[20].star, 15);
  EXPECT_FALSE(loaded[20].get);
}

}  // namespace
}  // namespace tovalin
