/*
 * Tests the village as a whole: its map, the line of waiting cats, toys, outings, money bubbles
 * and building. Tests restore a saved village and mostly work with a single idle cat, with the
 * manager's own routines stopped, so that what happens is the test's doing. Cats leave the line
 * for a seat, a toy or an outing and have to come back to it afterwards. The last test lets a full
 * village run for an hour and checks these rules every second.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "game/foundation/money/Money.h"
#include "game/foundation/money/MoneyCalVal.h"
#include "game/foundation/money/MoneyPop.h"
#include "game/foundation/money/MoneyPopManager.h"
#include "game/foundation/money/TextUpManager.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/progression/outings/OutingManager.h"
#include "game/progression/toys/ToyDecoDataManager.h"
#include "game/village/TotalManager.h"
#include "game/village/cats/CatCtrl.h"
#include "game/village/facilities/CtrlParent.h"
#include "game/village/squares/SquareCtrl.h"
#include "game/village/squares/SquareRoute.h"
#include "game/village/toys/Toy.h"
#include "scenes/village/Map.h"
#include "support/TestGame.h"

namespace tovalin {
namespace {

// Holds the game and a pointer to its manager. The pointer is good only for the present run: Enter
// sets it, and a test that restarts or crashes the game has to fetch it again.
class Village : public testing::Test {
 protected:
  void Enter(const std::string& fixture) {
    game.Do("restore fixtures/" + fixture + ".json");
    game.RunFrame();
    tm = &game.Get<TotalManager>();
  }

  // The full village with every cat kept out of the line, standing idle on the home square.
  CatCtrl& EnterQuietVillage() {
    Enter("full");
    // With the routines running, the manager could send the cat off before the test does.
    tm->StopRoutines();
    for (Toy* toy : Toys()) toy->SetActive(true);
    // The cat has to be picked before the line is cleared. It ends up outside the line itself, so
    // InLine is false at the start.
    CatCtrl& cat = *tm->catIsWaiting.back();
    for (CatCtrl* other : tm->catList) other->SetActive(other == &cat);
    tm->catIsWaiting.clear();
    cat.squareNum = kHomeSquare;
    cat.PlaceAt({});
    return cat;
  }

  std::vector<Toy*> Toys() const {
    std::vector<Toy*> toys;
    for (const SquareCtrl* square : tm->squareCtrl) {
      toys.insert(toys.end(), square->toyList.begin(), square->toyList.end());
    }
    return toys;
  }

  // The seconds until `done`, which must come within two minutes.
  double SecondsUntil(const std::function<bool()>& done) {
    int frames = 0;
    // The time is counted in frames, and is 0 if `done` holds at once. As `done` is asked again
    // below, it should not change anything.
    for (; !done() && frames < FramesIn(120); ++frames) game.RunFrame();
    EXPECT_TRUE(done());
    return static_cast<double>(frames) / FramesIn(1);
  }

  bool InLine(const CatCtrl& cat) const { return std::ranges::count(tm->catIsWaiting, &cat) > 0; }

  TestGame game;
  TotalManager* tm = nullptr;
};

TEST(VillageMap, PlotsLieApartAndNoPathCrossesOne) {
  std::vector<Route> paths = {map::RoadAbove(kLowerSquare), map::RoadAbove(kHomeSquare)};
  std::vector<Rect> plots;
  for (int i = 0; i < facility::kCount; ++i) {
    const map::Site& site = map::FacilitySite(i);
    const Rect plot{site.position + map::kPlot.min, site.position + map::kPlot.max};
    // The part of the plot inside the map equals the plot only if none of it sticks out.
    EXPECT_EQ(plot.Intersection(map::kBounds), plot) << i;
    // Comparing with the earlier plots alone still covers each pair once.
    for (const Rect& other : plots) EXPECT_FALSE(plot.Overlaps(other)) << i;
    plots.push_back(plot);
    paths.push_back(site.approach);
  }
  for (const Route& path : paths) {
    for (std::size_t i = 1; i < path.size(); ++i) {
      // Each leg is sampled at steps of a twentieth, and a point must keep 0.8 units clear of the
      // plots on every side. A path of a single point has no leg to check.
      for (float t = 0; t <= 1; t += 0.05f) {
        const Vec2 point = Lerp(path[i - 1], path[i], t);
        for (const Rect& plot : plots) {
          EXPECT_FALSE(plot.Grown(0.8f).Contains(point)) << point.x << ", " << point.y;
        }
      }
    }
  }
}

TEST_F(Village, ACatWalksSquareBySquareToItsSeatAndLeavesABubbleThere) {
  CatCtrl& cat = EnterQuietVillage();
  cat.squareNum = kUpperSquare;
  cat.PlaceAt(map::kSquares[kUpperSquare].center);
  CtrlParent& party = *tm->devCtrlList[facility::kLaserParty];
  ASSERT_TRUE(party.InAct(&cat, tm->sr));

  // The party is reached from the lower square, so the home square must come in between; a cat
  // that skipped it would show up here.
  SecondsUntil([&] { return cat.squareNum != kUpperSquare; });
  EXPECT_EQ(cat.squareNum, kHomeSquare);
  SecondsUntil([&] { return cat.isUsing; });
  EXPECT_EQ(cat.squareNum, kLowerSquare);
  EXPECT_LT(Distance(cat.WorldPosition(), party.posList[cat.posNum]), 0.01);

  EXPECT_NEAR(SecondsUntil([&] { return party.posUseList[cat.posNum]; }), 20, 0.1);
  EXPECT_EQ(tm->moneyPopManager->popList.at(0)->WorldPosition(), party.posList[cat.posNum]);
}

TEST_F(Village, EachToyKeepsItsCatForItsTimeAndSendsItBackToTheLine) {
  CatCtrl& cat = EnterQuietVillage();
  // The chases and the ways out of the wheel and the tent come on top of the play itself.
  constexpr double kSeconds[] = {8.6, 6, 6, 8.7, 6, 6, 6, 6, 14.9, 1, 6, 6.5};
  for (Toy* toy : Toys()) {
    SCOPED_TRACE(toy->toyID);
    // Toys are numbered through the squares, six to each: toy 8 is slot 2 of square 1.
    cat.squareNum = toy->toyID / SquareCtrl::kToySlots;
    ASSERT_TRUE(tm->squareCtrl[cat.squareNum]->SetToyPlayable(&cat, toy->toyID % 6, true));
    // From the second toy on, the cat starts out in the line, where the last round left it, so
    // taking the toy must remove it.
    EXPECT_FALSE(InLine(cat));
    SecondsUntil([&] { return cat.isPlayStarted; });
    EXPECT_NEAR(SecondsUntil([&] { return toy->isNotUsed; }), kSeconds[toy->toyID], 0.15);
    EXPECT_NEAR(SecondsUntil([&] { return InLine(cat); }), 1.3, 0.05);
  }
}

TEST_F(Village, APlayCutShortDoesNotShortenTheNextOne) {
  CatCtrl& cat = EnterQuietVillage();
  Toy& bed = *Toys()[Toy::kDonutBed];
  for (const bool cutShort : {true, false}) {
    cat.PlaceAt(bed.toyPos);
    bed.SetCatMoveToThis(&cat);
    // If the end of the first play were still pending after the cut, it would fall into the second
    // one, which must still be going after five seconds.
    game.Wait(cutShort ? 3 : 5);
    EXPECT_TRUE(cat.isPlaying);
    bed.PlayEnd();
    game.Wait(1.5);
  }
}

TEST_F(Village, ACatFromTheUpperSquareGoesOnAnOutingThroughTheBox) {
  CatCtrl& cat = EnterQuietVillage();
  // The assignment yields the saved counter itself, so `presents` follows it as the game changes
  // it.
  int& presents = tm->gsl->data.outingFinishCat = 0;
  cat.squareNum = kUpperSquare;
  cat.PlaceAt(map::kSquares[kUpperSquare].center);
  // The cat joins the line first, so that the check below shows the alert taking it out.
  tm->JoinLine(&cat);
  cat.StartRoutine(cat.OutingAlert(/*waiting=*/false));
  EXPECT_FALSE(InLine(cat));

  SecondsUntil([&] { return tm->om->catCnt == 1; });
  EXPECT_EQ(cat.WorldPosition(), map::kOutingBoxEntrance);
  game.Wait(1);
  EXPECT_FALSE(cat.IsActive());
  // With the second already waited, the cat is away for 1 + 59 = 60 seconds.
  EXPECT_NEAR(SecondsUntil([&] { return cat.IsActive(); }), 59, 0.1);
  EXPECT_EQ(presents, 1);
  EXPECT_EQ(tm->om->catCnt, 0);
  EXPECT_NEAR(SecondsUntil([&] { return InLine(cat); }), 3.5, 0.1);
}

TEST_F(Village, LeavingTheGameWhileACatJumpsIntoTheBoxDoesNotLoseIt) {
  CatCtrl& cat = EnterQuietVillage();
  tm->om->OutingStart(&cat);
  SecondsUntil([&] { return cat.isOutingEnd; });
  // Two minutes is longer than an outing, so the cat is due back on return and gets five seconds
  // to rejoin the line.
  game.Away(120);
  game.Wait(5);
  EXPECT_TRUE(cat.IsActive());
  EXPECT_TRUE(InLine(cat));
}

TEST_F(Village, EveryTenWholeMinutesAwayCountAsAnOuting) {
  EnterQuietVillage();
  PlayerData& data = tm->gsl->data;
  // 599 seconds fall just short of one outing. 1500 give two, with 300 left over that do not
  // count, and a clock set back by two hours gives none.
  for (const auto& [seconds, outings] : {std::pair{599, 0}, {1500, 2}, {-7200, 0}}) {
    data.outingFinishCat = 0;
    game.Away(seconds);
    EXPECT_EQ(data.outingFinishCat, outings) << seconds;
    // The time of leaving must be used up, or the same absence could be counted again.
    EXPECT_FALSE(data.gameEndTimeOm);
  }
}

TEST_F(Village, TheTutorialsOutingHoldsTheLine) {
  Enter("early");
  game.Restart();
  tm = &game.Get<TotalManager>();
  tm->gsl->data.tutoNum = TutorialStep::CollectOuting;
  game.Wait(5);
  // Nobody has been sent off during five seconds, and the line is still in its first order.
  EXPECT_EQ(tm->catIsWaiting, tm->catList);
  tm->gsl->data.tutoNum = TutorialStep::OutingCollected;
  game.Wait(1.6);
  EXPECT_THAT(tm->catIsWaiting.size(), testing::AnyOf(2, 3, 4)) << "one by one, without hurry";
}

TEST_F(Village, ABubblePaysOnceAndOnlyWhileItIsOn) {
  EnterQuietVillage();
  auto& bubbles = *tm->moneyPopManager;
  auto& money = game.Get<Money>();
  // Other income is stopped and the toys' bonuses are cleared, so the money can only come from the
  // bubble, at its plain value.
  money.StopRoutines();
  money.SetMoney({});
  std::ranges::fill(game.Get<ToyDecoDataManager>().toyLevelList, 0);

  bubbles.MakeMoneyPop({1, 1});
  bubbles.MakeMoneyPop({2, 2});
  bubbles.ClickMoneyPop({}, bubbles.popList[0]);
  // The second click on the same bubble must pay nothing, so the sum stays at one catMoney.
  bubbles.ClickMoneyPop({}, bubbles.popList[0]);
  EXPECT_EQ(Money::CompareLimitVal(money.GetMoney(), bubbles.mcv->catMoney), 0);

  EXPECT_NEAR(SecondsUntil([&] { return !bubbles.popList[1]->isOn; }), 9.5, 0.6);
  bubbles.ClickMoneyPop({}, bubbles.popList[1]);
  bubbles.MakeMoneyPop({3, 3});
  // There is one text for one payment: the late click on a bubble that had gone out added none.
  // The third bubble takes over the first one's place, so the list does not grow.
  EXPECT_EQ(bubbles.textUpManager->textList.size(), 1u);
  EXPECT_EQ(bubbles.popList.size(), 2u);
  EXPECT_EQ(bubbles.popList[0]->WorldPosition(), Vec2(3, 3));
}

TEST_F(Village, ToysCollectSomeOfTheBubblesThatNobodyTaps) {
  EnterQuietVillage();
  auto& bubbles = *tm->moneyPopManager;
  auto& toys = game.Get<ToyDecoDataManager>();
  toys.toyLevelList[ToyId::Income2] = 1;
  toys.toyLevelList[ToyId::BubblePaysItself] = 10;
  for (int i = 0; i < 200; ++i) bubbles.MakeMoneyPop({});
  // Bubbles last 10.1 seconds at the longest, as the test above allows, so by now all have gone
  // out.
  game.Wait(10.5);
  // Chance decides for each bubble, hence the wide margin of 25.
  EXPECT_NEAR(bubbles.textUpManager->textList.size(),
              200 * toys.GetToyPercent(ToyId::BubblePaysItself), 25);
}

TEST_F(Village, BuildingClearsThePlotMakesRoomForCatsAndIsSaved) {
  Enter("early");
  for (int num = facility::kCabinet; num <= facility::kRestaurant; ++num) {
    // Checked before each building, this shows that it is the restaurant, the last of them, that
    // opens the upper square.
    EXPECT_FALSE(tm->squareCtrl[kUpperSquare]->IsActive());
    tm->AddDev(num);
  }
  // A facility that already stands and a number past the last one must both be ignored and not
  // raise `max`.
  tm->AddDev(facility::kPool);
  tm->AddDev(facility::kCount);
  for (const bool crashed : {false, true}) {
    // The same checks are made again after a crash, so building has to save by itself, without an
    // orderly exit.
    if (crashed) game.Crash();
    tm = &game.Get<TotalManager>();
    EXPECT_EQ(tm->max, 18);
    EXPECT_TRUE(tm->squareCtrl[kUpperSquare]->IsActive());
    EXPECT_TRUE(tm->devGUIList[facility::kRestaurant]->IsActive());
    EXPECT_FALSE(tm->devCtrlList[facility::kMassage]->IsActive());
    EXPECT_FALSE(tm->treeList[2]->IsActive());
    EXPECT_TRUE(tm->treeList[3]->IsActive());
  }
}

using VillageSlow = Village;

TEST_F(VillageSlow, AnHourOfPlayUsesEverythingAndStrandsNobody) {
  constexpr int kLongestRound = 420;  // With an outing, and a long line.
  constexpr int kLongestSeat = 90;
  Enter("full");
  game.Do("include play/steps/pass-title.play");
  ASSERT_EQ(tm->catList.size(), 48u);

  std::set<int> facilitiesUsed;
  std::set<int> toysUsed;
  std::map<const CatCtrl*, int> lastSeated;
  std::map<const CatCtrl*, int> lastUnseated;
  int busy = 0;
  for (int second = 0; second < 3600; ++second) {
    game.Wait(1);
    // The player leaves seven times in the hour, first at second 499, for a minute and a half each
    // time.
    if (second % 500 == 499) game.Away(90);

    std::map<int, int> guests;
    for (const CatCtrl* cat : tm->catList) {
      const bool hasSeat = cat->toDoNum >= 0;
      // Two codes belong to each facility, so 6 and 7 both mean facility 3. The test for a seat is
      // needed because -1 / 2 is 0 and would count as a guest of facility 0.
      if (hasSeat) ++guests[cat->toDoNum / 2];
      if (cat->isUsing) facilitiesUsed.insert(cat->toDoNum / 2);
      if (cat->isPlayStarted) toysUsed.insert(cat->toy->toyID);
      (cat->isUsing ? lastSeated : lastUnseated)[cat] = second;
      // A cat not yet in a map is entered with 0, so one that never gets a seat fails at second
      // 420.
      ASSERT_LT(second - lastSeated[cat], kLongestRound) << "stuck with code " << cat->toDoNum;
      ASSERT_LT(second - lastUnseated[cat], kLongestSeat) << "glued to code " << cat->toDoNum;
      // A cat may stand in the line once at most, and not at all while it has something to do.
      const int mayQueue = hasSeat || cat->isPlaying || cat->isOuting ? 0 : 1;
      ASSERT_LE(std::ranges::count(tm->catIsWaiting, cat), mayQueue);
    }
    for (const CtrlParent* dev : tm->devCtrlList) {
      // Fewer taken seats than guests are fine, since a seat is freed as soon as its cat is sent
      // out. More would mean a seat that stays blocked.
      ASSERT_LE(std::ranges::count(dev->posUseList, false), guests[dev->ctrlNumber])
          << "a seat of facility " << dev->ctrlNumber << " is taken by nobody";
    }
    busy += static_cast<int>(tm->catList.size() - tm->catIsWaiting.size());
  }
  EXPECT_EQ(facilitiesUsed.size(), facility::kCount);
  EXPECT_EQ(toysUsed.size(), Toy::kCount);
  // The division is between whole numbers, so on average at least 37 of the 48 cats have to be out
  // of the line.
  EXPECT_GT(busy / 3600, 36) << "most cats should have something to do";
}

}  // namespace
}  // namespace tovalin
