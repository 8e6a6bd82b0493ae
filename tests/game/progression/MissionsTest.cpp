/*
 * Plays through the mission list from a restored save: events are reported to MissionManager,
 * which has MissionDataManager count them and lights the alert once the current mission is met.
 * Clearing it, by pointer or by ClearMission, pays a point and moves curMissionID on. Tests that
 * need a later mission set curMissionID directly and then open the mission window, which brings
 * the button and alerts up to date.
 */
#include "game/progression/missions/MissionManager.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/progression/capture/CaptureWindow.h"
#include "game/progression/missions/MissionCode.h"
#include "game/progression/missions/MissionDataManager.h"
#include "game/progression/missions/MissionWindow.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "support/TestGame.h"

namespace tovalin {
namespace {

// Three facilities and five cats, with one point: the first mission, three facilities, is met.
class Missions : public testing::Test {
 protected:
  void SetUp() override {
    game.Do("restore fixtures/early.json\ninclude play/steps/pass-title.play");
  }

  // These helpers look their object up at each call, so none of them keeps a reference to a game
  // that has since ended.
  MissionManager& missions() { return game.Get<MissionManager>(); }
  MissionDataManager& rows() { return game.Get<MissionDataManager>(); }
  MissionWindow& window() { return *missions().missionWindow; }
  // Counts are kept by kind of event, not by row: CountIndex turns the code into the place in the
  // list.
  int Count(MissionCode code) { return rows().canDoItAgainActCntList[rows().CountIndex(code)]; }
  void Report(MissionCode code, int target = 0) { missions().MissionClearCheck(code, target, 1); }

  TestGame game;
};

TEST_F(Missions, ClearingByPointerPaysAPointAndAsksForOneMoreFacility) {
  EXPECT_TRUE(missions().alert->activeSelf());
  game.Do("tap hud/missions");
  EXPECT_EQ(window().questText->text(), "Have 3 facilities built");
  EXPECT_FALSE(window().cntText->IsActive());
  game.Do("tap mission/clear");

  // The restored save has one point, and clearing adds one. It reaches the preferences at once,
  // which is why the crash below cannot take it back.
  EXPECT_EQ(game.Get<GameSaveLoad>().data.point, 2);
  EXPECT_EQ(game.platform().preferences.GetInt("point"), 2);
  EXPECT_EQ(window().questText->text(), "Pet strolling cats 3 times");
  EXPECT_EQ(window().cntText->text(), "0/3");
  // Both have to be off: the new mission stands at 0 of 3, so there is nothing to clear.
  EXPECT_FALSE(window().clearBtn->interactable || missions().alert->activeSelf());

  game.Crash();
  EXPECT_EQ(game.Get<GameSaveLoad>().data.point, 2);
  EXPECT_EQ(game.Get<MissionDataManager>().curMissionID, 1);
  // Row 0 asked for 3 and now asks for 4, ready for the next pass.
  EXPECT_EQ(game.Get<MissionDataManager>().missionDataList[0].actCnt, 4);
}

TEST_F(Missions, EventsAddUpForTheCurrentMissionOnlyAndStartAgainWhenItIsCleared) {
  game.Do("tap hud/missions\ntap mission/clear");
  Report(MissionCode::LevelUpFacility);
  Report(MissionCode::PetCat, /*target=*/1);  // A content cat is another mission's.
  EXPECT_EQ(Count(MissionCode::LevelUpFacility), 0);
  EXPECT_EQ(Count(MissionCode::PetCat), 0);
  // Four reports against the three asked for: the count stops at 3.
  for (int i = 0; i < 4; ++i) Report(MissionCode::PetCat);
  EXPECT_EQ(Count(MissionCode::PetCat), 3);
  EXPECT_TRUE(missions().alert->activeSelf());

  game.Do("tap mission/close\ntap hud/missions\ntap mission/clear");
  EXPECT_EQ(Count(MissionCode::PetCat), 0);
  EXPECT_EQ(rows().curMissionID, 2);
  EXPECT_EQ(window().questText->text(), "Level up facilities 5 times");
}

TEST_F(Missions, TheScreenshotMissionLightsTheCameraUntilAPhotoIsTaken) {
  // Setting the row alone lights nothing; opening the window does.
  rows().curMissionID = 3;
  game.Do("tap hud/missions");
  const std::vector<Object*>& dots = game.Get<CaptureWindow>().captureAlert;
  EXPECT_TRUE(dots.front()->activeSelf());
  Report(MissionCode::CollectBubble);
  EXPECT_TRUE(dots.front()->activeSelf());
  Report(MissionCode::TakeScreenshot);
  EXPECT_FALSE(dots.front()->activeSelf());
  EXPECT_TRUE(missions().alert->activeSelf());
}

// The wallpaper mission counts nothing, so it is met whenever its event comes, but it shows only
// once it is the current one.
TEST_F(Missions, AnEventThatIsNotCountedMeetsALaterMissionAhead) {
  constexpr int kWallpaperRow = 7;
  // The first mission is met from the start and would keep the alert lit, so it is cleared before
  // the alert is checked below.
  game.Do("tap hud/missions\ntap mission/clear\ntap mission/close");
  ASSERT_EQ(rows().missionDataList[kWallpaperRow].missionCode, MissionCode::OpenWallpaperMaker);
  Report(MissionCode::OpenWallpaperMaker);
  EXPECT_TRUE(rows().missionDataList[kWallpaperRow].clear);
  EXPECT_FALSE(missions().alert->activeSelf());

  // The event came while mission 1 was current. The row kept its clear mark, so no second event is
  // needed.
  rows().curMissionID = kWallpaperRow;
  game.Do("tap hud/missions");
  EXPECT_TRUE(window().clearBtn->interactable);
  EXPECT_TRUE(missions().alert->activeSelf());
}

// Some missions ask for more as the village grows; the others keep the count of their row.
TEST_F(Missions, TheCountAskedForGrowsWithTheFacilities) {
  constexpr int kRow = 2;
  // A devCnt of -1 still asks for 5. Level-ups go from 10 at 7 facilities to 15 at 12, bubbles
  // from 5 to 10 between 7 and 8, and ad letters stay at 5 from 24 to 40. The thanks gift does not
  // grow.
  const struct {
    int devCnt;
    MissionCode code;
    int asked;
  } cases[] = {
      {-1, MissionCode::LevelUpFacility, 5},  {7, MissionCode::LevelUpFacility, 10},
      {12, MissionCode::LevelUpFacility, 15}, {7, MissionCode::CollectBubble, 5},
      {8, MissionCode::CollectBubble, 10},    {7, MissionCode::CollectAdLetter, 2},
      {24, MissionCode::CollectAdLetter, 5},  {40, MissionCode::CollectAdLetter, 5},
      {7, MissionCode::CollectFreeLetter, 2}, {18, MissionCode::CollectFreeLetter, 4},
      {30, MissionCode::TakeThanksGift, 3},
  };
  for (const auto& [devCnt, code, asked] : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(code) << " at " << devCnt);
    rows().curMissionID = kRow;
    rows().missionDataList[kRow].missionCode = code;
    // No growing case expects 3, so a 3 can only be the row's own count left alone.
    rows().missionDataList[kRow].actCnt = 3;
    game.Get<GameSaveLoad>().data.devCnt = devCnt;
    EXPECT_EQ(rows().GetActCnt(), asked);
    // GetActCnt also writes its answer into the row, so asking changes the data.
    EXPECT_EQ(rows().missionDataList[kRow].actCnt, asked);
  }
}

TEST_F(Missions, AfterTheLastMissionTheListStartsAgain) {
  const int last = static_cast<int>(rows().missionDataList.size()) - 1;
  rows().curMissionID = last;
  for (MissionData& row : rows().missionDataList) row.clear = true;
  missions().ClearMission();
  EXPECT_EQ(rows().curMissionID, 0);
  // The facility mission is looked at afresh, and three facilities meet it.
  const std::vector<MissionData>& list = rows().missionDataList;
  // Row 0 is left out because it may be marked clear again at once.
  EXPECT_TRUE(std::none_of(list.begin() + 1, list.end(), std::mem_fn(&MissionData::clear)));
  EXPECT_EQ(game.Get<GameSaveLoad>().data.point, 2);
}

TEST_F(Missions, GoingBackFromTheFirstMissionEndsThePassAndStillPaysAPoint) {
  // Marked so that the check below can see the mark taken off the row gone back to.
  rows().missionDataList.back().clear = true;
  missions().PrevMission();
  EXPECT_EQ(rows().curMissionID, static_cast<int>(rows().missionDataList.size()) - 1);
  EXPECT_FALSE(rows().missionDataList.back().clear);
  EXPECT_EQ(rows().missionDataList[0].actCnt, 4);
  EXPECT_EQ(game.Get<GameSaveLoad>().data.point, 2);
  // A step back inside the list pays as well: the point count goes from 2 to 3.
  missions().PrevMission();
  EXPECT_EQ(rows().curMissionID, static_cast<int>(rows().missionDataList.size()) - 2);
  EXPECT_EQ(game.Get<GameSaveLoad>().data.point, 3);
}

}  // namespace
}  // namespace tovalin
