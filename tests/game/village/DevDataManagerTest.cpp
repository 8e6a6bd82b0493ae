/*
 * Checks when a facility's upgrades are on offer and how upgrades, skills, toys, decorations and
 * packages combine into its cost and income. Levels are set or raised directly on the manager, and
 * the getters are then compared with exact figures.
 */
#include <gtest/gtest.h>
#include "game/foundation/money/Money.h"
#include "game/progression/shop/PackageManager.h"
#include "game/progression/skills/SkillDataManager.h"
#include "game/progression/toys/ToyDecoDataManager.h"
#include "game/village/development/DevDataManager.h"
#include "support/TestGame.h"

namespace tovalin {
namespace {

TEST(DevDataManager, GradesWaitForLevelsAndStarsForGrades) {
  TestGame game;
  auto& ddm = game.Get<DevDataManager>();
  // Facility 0 may take its next grade at level 15, facility 1 at 30. At {59, 2, 1} a star is due
  // and the grade has to wait; at {270, 9, 2} the star waits until the grade is 10. Facility 14
  // has nothing left to offer.
  const struct {
    int devNum;
    SkillDataList::Levels levels;
    bool grade, star;
  } cases[] = {
      {0, {14, 1, 1}, false, false},  {0, {15, 1, 1}, true, false},
      {1, {29, 1, 1}, false, false},  {1, {30, 1, 1}, true, false},
      {0, {59, 2, 1}, false, true},   {0, {270, 9, 2}, true, false},
      {0, {270, 10, 2}, false, true}, {14, {400, 13, 3}, false, false},
  };
  for (const auto& [devNum, levels, grade, star] : cases) {
    SCOPED_TRACE(testing::PrintToString(levels));
    ddm.skillDataList[devNum].curLevelList = levels;
    EXPECT_EQ(ddm.GetSkillClickable(devNum, DevTrack::Grade), grade);
    EXPECT_EQ(ddm.GetSkillClickable(devNum, DevTrack::Stars), star);
  }
}

TEST(DevDataManager, UpgradesAndBonusesMultiplyAndARefitReplaysThem) {
  TestGame game;
  auto& ddm = game.Get<DevDataManager>();
  for (const int track : {DevTrack::Level, DevTrack::Grade, DevTrack::Stars})
    ddm.SkillLevelUp(1, track);
  const auto expectUpgraded = [&] {
    EXPECT_EQ(ddm.GetDevNeedMoney(1), LimitVal(780, 0));
    EXPECT_EQ(ddm.GetDevMakeMoney(1), LimitVal(49.5f, 0));  // 10 x 1.1 x 3 x 1.5
    EXPECT_EQ(ddm.GetPercent(1), 2.5f);
  };
  expectUpgraded();
  // The figures must come out the same after a rebuild. Upgrades replayed on top of the old values
  // would count twice.
  ddm.UpdateData(true);
  expectUpgraded();

  ddm.sdm->LevelUp(SkillId::LevelUpCost);
  ddm.sdm->LevelUp(SkillId::FacilityIncome);
  ddm.tddm->toyLevelList[ToyId::Income2] = 10;
  ddm.tddm->decoLevelList[1] = 2;
  ddm.pm->AddPackageFromServer(PackageId::IncomeCat);
  // The cost skill takes 2.5 percent off: 780 x 0.975 = 760.5.
  EXPECT_EQ(ddm.GetDevNeedMoney(1), LimitVal(760.5f, 0));
  EXPECT_EQ(ddm.GetDevMakeMoney(1), LimitVal(408.375f, 0));  // x 1.1 x 3 x 2 x 1.25
}

}  // namespace
}  // namespace tovalin
