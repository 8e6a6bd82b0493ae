/*
 * Drives the village's facility windows inside a running game, partly with script taps on named
 * objects and partly by calling the windows and raising button events directly. Each test gets a
 * game of its own from the fixture and sets its starting point with BuildUpTo and SetMoney. The
 * fixture's members refer to live parts of that game, so a level or balance written by a test is
 * what the windows then work from. Time passes only through Wait and script commands, which is why
 * checks on displays come after one of them.
 */
#include <gtest/gtest.h>

#include "engine/AudioSource.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/foundation/money/Money.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/foundation/sound/SoundClick.h"
#include "game/village/TotalManager.h"
#include "game/village/camera/CameraZoomMove.h"
#include "game/village/development/BuildDescWin.h"
#include "game/village/development/CtrlWindow.h"
#include "game/village/development/DevBtn.h"
#include "game/village/development/DevDataManager.h"
#include "game/village/development/DevWindow.h"
#include "game/village/development/NextToDo.h"
#include "game/village/development/QuickManager.h"
#include "game/village/development/ServiceQuickManager.h"
#include "game/village/development/SkillBlank.h"
#include "game/village/development/UpgradeDevEffect.h"
#include "game/village/facilities/CtrlParent.h"
#include "support/TestGame.h"

namespace tovalin {
namespace {

// So large that the price of a first level leaves it unchanged, so builds and holds paid from it
// do not run out of coins.
constexpr LimitVal kFortune{1, 100};

// A new village past the title, without the tutorial.
class FacilityWindows : public testing::Test {
 protected:
  // The members below are initialised before this body runs, so their references are taken before
  // the title is tapped away.
  FacilityWindows() { game.Do("tap 270 480\nwait 4"); }

  // devCnt is the index of the last facility built, -1 for none, so the loop starts at the next
  // one and a second call carries on from the first. A failed ASSERT leaves only this helper: the
  // test goes on, without moneyLeft being set.
  void BuildUpTo(int last, LimitVal moneyLeft = kFortune) {
    money.SetMoney(kFortune);
    for (int n = data.devCnt + 1; n <= last; ++n) ASSERT_TRUE(list.ClickBuildBtn(n));
    SetMoney(moneyLeft);
  }

  // With no income, so that it stays as it is set.
  void SetMoney(LimitVal balance) {
    // The rows are cleared before SetSecMoney so that it runs with no income left in them. The
    // balance comes after both.
    for (SkillDataList& row : ddm.skillDataList) row.devMakeMoneyNow = {};
    money.SetSecMoney();
    money.SetMoney(balance);
    // Over a second passes here, so a button held down during the call has time to act on the new
    // balance.
    game.Wait(1.1);
  }

  // Returns a reference, so a test can also assign a level and skip the purchase with its price
  // and requirements.
  int& Level(int facility, int track = DevTrack::Level) {
    return ddm.skillDataList[facility].curLevelList[track];
  }
  float ClickVolume() { return game.Get<SoundClick>().Source(AudioSourceType::SFX_Click)->volume; }

  // Must stay the first member: members are initialised in order of declaration, and those below
  // are fetched from it.
  TestGame game{{.settingsJson = R"({"switches": {"tutoTest": false}})"}};
  PlayerData& data = game.Get<GameSaveLoad>().data;
  Money& money = game.Get<Money>();
  DevDataManager& ddm = game.Get<DevDataManager>();
  DevWindow& list = game.Get<DevWindow>();
  CtrlWindow& window = game.Get<CtrlWindow>();
  QuickManager& quick = game.Get<QuickManager>();
};

TEST_F(FacilityWindows, NoPathBuildsWhatIsUnpaidOrOutOfOrder) {
  // One short of the first facility's price of 35, which the balance further down confirms: 900 -
  // 35 = 865.
  SetMoney({34, 0});
  game.Get<ServiceQuickManager>().ClickQuickBtn();
  EXPECT_EQ(data.devCnt, -1);

  SetMoney({900, 0});
  // With nothing built the next index is 0, so 1 is out of turn.
  EXPECT_FALSE(list.ClickBuildBtn(1));
  game.Do("tap hud/build");
  // No frame runs between the two raises, so the window cannot redraw in between. The second must
  // neither build the next facility nor take coins again.
  auto& twiceInOneFrame = game.Get<BuildDescWin>().buildBtn->onClick;
  twiceInOneFrame.Raise();
  twiceInOneFrame.Raise();
  EXPECT_EQ(data.devCnt, 0);
  EXPECT_EQ(money.GetMoney(), LimitVal(865, 0));

  // A level bought for a facility that is not there yet does not bring it.
  window.SkillLevelUp(facility::kSauna, DevTrack::Level);
  EXPECT_EQ(data.devCnt, 0);
  EXPECT_EQ(Level(facility::kSauna), 1);
}

TEST_F(FacilityWindows, TheBuildButtonWakesUpWhenIncomeCoversThePrice) {
  SetMoney({34, 0});
  game.Do("tap hud/build");
  EXPECT_FALSE(game.Get<BuildDescWin>().buildBtn->interactable);
  // 34 + 1 meets the price of 35 exactly, while the window stays open. The button has to notice by
  // itself.
  money.MoneyUpFunc({1, 0}, /*add=*/true);
  game.Do("tap new-facility/build");
  EXPECT_EQ(data.devCnt, 0);
}

TEST_F(FacilityWindows, APriceTooSmallToRegisterCountsAsPaid) {
  BuildUpTo(0);
  game.Do("tap hud/level-up");
  EXPECT_EQ(Level(0), 2);
  EXPECT_EQ(money.GetMoney(), kFortune);
}

TEST_F(FacilityWindows, TheListShowsBuiltNextAndLockedRowsAndAdvertisesOnlyEarlyFacilities) {
  BuildUpTo(facility::kCatTower);
  EXPECT_TRUE(list.devAlert->activeSelf());
  // Carries on after the cat tower rather than building again from the start.
  BuildUpTo(facility::kFishing);
  EXPECT_FALSE(list.devAlert->activeSelf());

  game.Do("tap question/cancel\ntap hud/village");
  EXPECT_TRUE(list.directoryAlert->IsActive());
  // Fishing is the last one built, the bakery is next, and the box castle behind it stays locked
  // and names the bakery.
  EXPECT_TRUE(list.devList[facility::kFishing]->ctrlBtn->IsActive());
  EXPECT_TRUE(list.devList[facility::kBakery]->buildBtn->IsActive());
  const DevBtn& locked = *list.devList[facility::kBoxCastle];
  EXPECT_FALSE(locked.buildBtn->IsActive());
  EXPECT_EQ(locked.lockNeedBuildName->text(), "Build the Bakery first");
}

TEST_F(FacilityWindows, ARowsDiscFillsWithTheShareOfItsGoal) {
  CircleProcess& disc = *list.devList[0]->circle;
  // 3 of 5 fills 0.6. A goal of 0 must leave the disc empty instead of dividing by it.
  for (const auto& [current, goal, fill] : {std::tuple{3, 5, 0.6f}, {5, 5, 1.f}, {2, 0, 0.f}}) {
    disc.SetProcess(current, goal);
    EXPECT_FLOAT_EQ(disc.process->fill, fill) << current << " of " << goal;
  }
}

TEST_F(FacilityWindows, TheObservatoryBringsNoCatAndTheLastFacilityEndsTheOffers) {
  auto& offer = game.Get<BuildDescWin>();
  // Opened directly, so the offer can be read without building the facilities before it.
  offer.Open(facility::kObservatory);
  EXPECT_FALSE(offer.catImg->IsActive());
  offer.Open(facility::kLaserParty);
  EXPECT_TRUE(offer.catImgList[CatKind::Ragdoll]->IsActive());
  EXPECT_EQ(offer.devBuildGift->text(), "<sprite=0> Max +3\n<sprite=3> 500");

  BuildUpTo(facility::kLaserParty);
  EXPECT_FALSE(game.Get<ServiceQuickManager>().quickWin->quickBtn->IsActive());
}

TEST_F(FacilityWindows, HoldingSpeedsUpAndQuietensUntilReleased) {
  BuildUpTo(0);
  const float volume = ClickVolume();
  // The levels gained since the press, as inclusive bounds, at a time in seconds counted from the
  // press.
  struct Moment {
    double afterPress;
    int fewest, most;
  };
  const auto hold = [&](Button& button, std::initializer_list<Moment> moments) {
    const int start = Level(0);
    double held = 0;
    button.onPress.Raise();
    for (const Moment& moment : moments) {
      // Moments count from the press, so only the difference is waited: after 0.9, the moment 1.9
      // waits 1 second more. The exchange also leaves the new time in held for the failure
      // messages.
      game.Wait(moment.afterPress - std::exchange(held, moment.afterPress));
      EXPECT_GE(Level(0) - start, moment.fewest) << held;
      EXPECT_LE(Level(0) - start, moment.most) << held;
    }
    EXPECT_FLOAT_EQ(ClickVolume(), volume * 0.15f);
    button.onRelease.Raise();
    const int released = Level(0);
    game.Wait(1);
    EXPECT_EQ(Level(0), released);
    EXPECT_EQ(ClickVolume(), volume);
  };

  // Steps quicken from 2 levels by 1.9 seconds to 5 by 2.28. The last moment allows a range, as
  // the count is then large and depends on fine timing.
  hold(*quick.quickWin->quickBtn, {{0.9, 0, 0}, {1.9, 2, 2}, {2.28, 5, 5}, {3.3, 30, 56}});
  window.Open(0, /*sound=*/false);
  hold(*window.skillList[0]->levelUpBtn, {{0.9, 0, 0}, {2.4, 3, 3}, {3.5, 28, 44}});
}

TEST_F(FacilityWindows, AHoldEndsWithTheCoins) {
  BuildUpTo(0, {130, 0});  // 35 + 42 + 50.4, and a little.
  window.Open(0, /*sound=*/false);
  window.DragStart(DevTrack::Level);
  game.Wait(2.2);
  // Three levels cost 127.4 of the 130, leaving 2.6, which buys no fourth.
  EXPECT_EQ(Level(0), 4);
  EXPECT_NEAR(money.GetMoney().num, 2.6, 1e-3);

  // The drag was never ended, so a hold that had merely paused would spend these coins during the
  // wait inside SetMoney.
  SetMoney(kFortune);
  EXPECT_EQ(Level(0), 4);
}

TEST_F(FacilityWindows, GradesAndStarsWaitForTheirRequirementAndMakeWayForTheirShow) {
  BuildUpTo(0);
  const TotalManager& hub = game.Get<TotalManager>();
  const Animator& marker = *hub.devGUIList[0]->guiForSkillLevelUpAvailable;
  const Animator& show = *game.Get<UpgradeDevEffect>().anim;
  const std::vector<Object*>& decorations = hub.devCtrlList[0]->levelDecoList;
  const SkillBlank& grade = *window.skillList[DevTrack::Grade];

  // One short of the 15 that the grade requires, so the click below is refused and the limit is
  // shown.
  Level(0) = 14;
  window.Open(0, /*sound=*/false);
  window.Click(DevTrack::Grade);
  EXPECT_EQ(Level(0, DevTrack::Grade), 1);
  EXPECT_TRUE(grade.skillLimitTextDesc->IsActive());
  EXPECT_EQ(grade.skillLimitTextDesc->text(), "15");

  game.Do("tap facility/level");
  EXPECT_EQ(marker.CurrentState(), "Able");
  game.Do("tap facility/grade");
  EXPECT_EQ(show.CurrentState(), "Upgrade");
  EXPECT_FALSE(window.window->IsActive());
  // The ground UI is hidden by its scale, so the scale is what tells whether it is back after the
  // show.
  EXPECT_EQ(window.groundUI->scale.x, 0);
  game.Wait(1.1);
  EXPECT_EQ(window.groundUI->scale.x, 1);
  EXPECT_FALSE(game.Get<CameraZoomMove>().movingFix);

  window.SkillLevelUp(0, DevTrack::Stars);
  EXPECT_EQ(show.CurrentState(), "TwoStar");
  EXPECT_TRUE(decorations[0]->activeSelf() && !decorations[1]->activeSelf());
  EXPECT_EQ(marker.CurrentState(), "Idle");

  // Assigned directly, to reach the third star without buying the grades between.
  Level(0, DevTrack::Grade) = 10;
  window.SkillLevelUp(0, DevTrack::Stars);
  EXPECT_EQ(show.CurrentState(), "ThreeStar");
  EXPECT_TRUE(decorations[1]->activeSelf());
  window.Open(0, /*sound=*/false);
  EXPECT_TRUE(window.skillList[DevTrack::Stars]->finished->IsActive());
}

TEST_F(FacilityWindows, TheArrowsStayAmongTheBuiltFacilities) {
  BuildUpTo(1);
  window.Open(0, /*sound=*/false);
  // Arrow 0 leads back and arrow 1 onward, so each is hidden at its own end of the two built
  // facilities.
  EXPECT_FALSE(window.arrowBtn[0]->IsActive());
  game.Do("tap facility/next");
  EXPECT_EQ(window.devName->text(), "Sauna");
  EXPECT_FALSE(window.arrowBtn[1]->IsActive());
}

TEST_F(FacilityWindows, TheQuickButtonOffersTheCheapestLevelThatCanBeBought) {
  BuildUpTo(2);
  const auto offered = [&](std::array<float, 3> costs) {
    for (int n = 0; n < 3; ++n) ddm.skillDataList[n].SkillNeedMoneyNow = {costs[n], 0};
    SetMoney({100, 0});
    game.Wait(0.5);
    // The button's state is read along with num, so an offer that cannot be bought counts as -1
    // whatever num holds.
    return quick.quickWin->quickBtn->interactable ? quick.num : -1;
  };
  EXPECT_EQ(offered({90, 80, 70}), 2);
  // On a tie the lower index wins.
  EXPECT_EQ(offered({90, 70, 70}), 1);
  EXPECT_EQ(offered({101, 101, 101}), -1);
  EXPECT_EQ(quick.quickWin->todoDescUnable->text(), "<sprite=2> 101");

  Level(0) = ddm.skillDataList[0].maxLevelList[DevTrack::Level];
  // Facility 0 is cheapest at 10 but at its top level, and 200 is too much. A price of 100 equals
  // the balance and still counts as affordable, leaving nothing after the tap.
  EXPECT_EQ(offered({10, 200, 100}), 2);
  game.Do("tap hud/level-up");
  EXPECT_EQ(Level(2), 2);
  EXPECT_EQ(money.GetMoney(), LimitVal());
}

TEST_F(FacilityWindows, SixQuickTapsBringUpTheHintForAMoment) {
  BuildUpTo(0);
  for (int tap = 0; tap < 6; ++tap) {
    // Checked before each tap, so five taps must not be enough to bring the hint up.
    EXPECT_FALSE(quick.holdDownBtnText->IsActive());
    game.Do("tap hud/level-up");
  }
  EXPECT_EQ(Level(0), 7);
  EXPECT_TRUE(quick.holdDownBtnText->IsActive());
  game.Wait(1.6);
  EXPECT_FALSE(quick.holdDownBtnText->IsActive());
}

TEST_F(FacilityWindows, TheQuickGradeButtonWaitsForTheEndOfTheTutorial) {
  BuildUpTo(1);
  const Object& button = *game.scene().Find("hud/grade");
  Level(1) = 30;
  data.tutoNum = TutorialStep::Farewell;
  game.Wait(0.1);
  EXPECT_FALSE(button.IsActive());

  data.tutoNum = TutorialStep::Finished;
  // A tap waits for its target, so the button may take a moment to appear after the step changes.
  game.Do("tap hud/grade");
  EXPECT_EQ(Level(1, DevTrack::Grade), 2);
  EXPECT_FALSE(button.IsActive());
}

}  // namespace

}  // namespace tovalin
