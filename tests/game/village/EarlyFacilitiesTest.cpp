/*
 * Sends cats through the facilities from the pool to the fishing place and checks how long they
 * stay, where they sit and what the staff and props do meanwhile. A test opens a facility, admits
 * a cat to a chosen seat, waits for it to arrive and then measures the time until it is sent out.
 * The timings allow a few frames of slack.
 */
#include <gtest/gtest.h>

#include "engine/draw/Particles.h"
#include "engine/draw/Sprite.h"
#include "engine/motion/Animator.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/village/TotalManager.h"
#include "game/village/cats/CatCtrl.h"
#include "game/village/facilities/ExFurCtrl.h"
#include "game/village/facilities/MassageCtrl.h"
#include "game/village/facilities/MsgCtrl.h"
#include "game/village/facilities/PlayFishingCtrl.h"
#include "game/village/facilities/ResCtrl.h"
#include "support/FacilityVisits.h"

namespace tovalin {
namespace {

using EarlyFacilities = FacilityVisits;

TEST_F(EarlyFacilities, AVisitReachesItsSeatLastsItsTimeAndFreesTheSeat) {
  // The sums keep the stay apart from the moves around it. On the cat tower a move takes 1.5
  // seconds: seat 0 needs one, 1.5 + 20 = 21.5, while seat 3 needs four up and three down, 6 + 20
  // + 4.5 = 30.5.
  const struct {
    facility::Index index;
    int seat;
    double seconds;  // From the end of the way in to the start of the way out.
  } visits[] = {
      {facility::kPool, 0, 25 + 3.3},     {facility::kPool, 2, 25 + 4.1},
      {facility::kSauna, 3, 30},          {facility::kGrooming, 2, 20 + 1},
      {facility::kCabinet, 1, 20},        {facility::kFishBowl, 3, 30},
      {facility::kRestaurant, 1, 25},     {facility::kMassage, 2, 20},
      {facility::kCatTower, 0, 1.5 + 20}, {facility::kCatTower, 3, 4 * 1.5 + 20 + 3 * 1.5},
  };
  for (const auto& visit : visits) {
    SCOPED_TRACE(testing::Message() << "facility " << visit.index << ", seat " << visit.seat);
    CtrlParent& place = Open(visit.index);
    CatCtrl& cat = Admit(place, visit.seat);
    AwaitArrival(cat);
    // Ten seconds is longer than any way to a seat listed here and shorter than the shortest stay,
    // so the cat is surely seated. The wait is added back to the measured time below.
    game.Wait(10);
    EXPECT_LT(Distance(cat.WorldPosition(), place.posList[visit.seat]), 0.01f);
    EXPECT_TRUE(cat.isUsing);
    EXPECT_NEAR(10 + SecondsUntilSentOut(cat), visit.seconds, kFewFrames);
    // In posUseList true means free. The seat is given up when the cat is sent out, before it has
    // walked the way out, and isUsing is looked at only after that walk.
    EXPECT_TRUE(place.posUseList[visit.seat]);
    SecondsUntil([&] { return cat.route.empty(); });
    EXPECT_FALSE(cat.isUsing);
  }
}

TEST_F(EarlyFacilities, OnlyThePoolAndTheCabinetTakeABusyCat) {
  for (int index = facility::kPool; index <= facility::kFishing; ++index) {
    CtrlParent& place = Open(static_cast<facility::Index>(index));
    CatCtrl& cat = NewCat();
    // A cat that is not waiting counts as busy. Its seat is free, so a refusal can only be due to
    // the cat.
    cat.isWaiting = false;
    EXPECT_EQ(place.InAct(&cat, tm.sr), index == facility::kPool || index == facility::kCabinet)
        << index;
  }
}

TEST_F(EarlyFacilities, TheTutorialsDipIsShortAndEndsOnDryLand) {
  CtrlParent& pool = Open(facility::kPool);
  CatCtrl& cat = Admit(pool, 0);
  // The step is set after the cat was admitted, so the length of the stay must be chosen later
  // than that. It is 5 seconds here instead of 25, with the same 3.3 for getting out.
  game.Get<GameSaveLoad>().data.tutoNum = TutorialStep::Farewell;
  AwaitArrival(cat);
  EXPECT_NEAR(SecondsUntilSentOut(cat), 5 + 3.3, kFewFrames);
  EXPECT_LT(Distance(cat.WorldPosition(), pool.route.back()), 0.1f);
  // The cat must have its walking speed back by the time it leaves the water.
  EXPECT_EQ(cat.speed, CatCtrl::kWalkSpeed);
}

TEST_F(EarlyFacilities, TheGroomerBrushesOutHairOfTheCatsColour) {
  auto& parlour = Open<ExFurCtrl>(facility::kGrooming);
  // Positive kinds draw on furMaterial and negative ones on furMaterial2. Kind 3 gets entry 3 and
  // -2 gets entry 1, while the outlying 99 and -9 fall back on entries 2 and 0.
  const std::pair<int, Picture> hairs[] = {{3, parlour.furMaterial[3]},
                                           {99, parlour.furMaterial[2]},
                                           {-2, parlour.furMaterial2[1]},
                                           {-9, parlour.furMaterial2[0]}};
  for (const auto& [kind, hair] : hairs) {
    parlour.CatFurChange(kind);
    // Comparing with a list of one also shows that the new hair replaces the old instead of
    // joining it.
    EXPECT_EQ(parlour.hairEffect->style.pictures, std::vector{hair}) << kind;
  }

  CatCtrl& cat = Admit(parlour, 0);
  AwaitArrival(cat);
  // This second before the brushing is the + 1 in the groomer's 20 + 1 above.
  EXPECT_NEAR(SecondsUntil([&] { return parlour.furCat->IsIn("Brush"); }), 1, kFewFrames);
  EXPECT_TRUE(parlour.hairEffect->IsPlaying());
  SecondsUntilSentOut(cat);
  EXPECT_TRUE(parlour.furCat->IsIn("Idle"));
}

TEST_F(EarlyFacilities, EachDinerComesItsOwnWayAndIsServedItsOwnDish) {
  auto& restaurant = Open<ResCtrl>(facility::kRestaurant);
  // Seats 0 and 1 have routes of their own, and seat 2 uses the plain route that other facilities
  // have too.
  const Route* waysIn[] = {&restaurant.route1, &restaurant.route2, &restaurant.route};
  const Route* waysOut[] = {&restaurant.outRoute1, &restaurant.outRoute2, &restaurant.outRoute};
  for (int seat = 0; seat < 3; ++seat) {
    const Sprite& dish = *restaurant.foodList[seat];
    CatCtrl& cat = Admit(restaurant, seat);
    EXPECT_EQ(cat.route.back(), waysIn[seat]->back());
    AwaitArrival(cat);
    game.Wait(2);
    // The states are numbered from 1 and the seats from 0, so seat 0 plays "Seat1".
    EXPECT_TRUE(restaurant.catAnim->IsIn("Seat" + std::to_string(seat + 1), seat));
    // The dish comes 2.25 seconds after the cat's arrival, the two seconds waited above included.
    EXPECT_NEAR(SecondsUntil([&] { return dish.IsActive(); }), 0.25, kFewFrames);
    SecondsUntilSentOut(cat);
    EXPECT_EQ(cat.route.front(), waysOut[seat]->front());
    EXPECT_FALSE(dish.IsActive());
  }
}

TEST_F(EarlyFacilities, TheMasseurWorksUntilTheFirstCatLeaves) {
  auto& parlour = Open<MsgCtrl>(facility::kMassage);
  CatCtrl& first = Admit(parlour, 0);
  CatCtrl& second = Admit(parlour, 1);
  AwaitArrival(first);
  EXPECT_NEAR(SecondsUntil([&] { return parlour.catArm->IsActive(); }), 0.7, kFewFrames);
  EXPECT_TRUE(parlour.catAnim->IsIn("Massage"));
  SecondsUntilSentOut(first);
  // The second cat is still being served, and yet the masseur must already have stopped.
  EXPECT_TRUE(second.isUsing);
  EXPECT_TRUE(parlour.catAnim->IsIn("Idle"));
  EXPECT_FALSE(parlour.catArm->IsActive());
}

TEST_F(EarlyFacilities, AnAnglerLeapsToAndFroAndTurnsBackToItsFish) {
  auto& fishing = Open<PlayFishingCtrl>(facility::kFishing);
  for (int seat = 0; seat < 3; ++seat) {
    CatCtrl& cat = Admit(fishing, seat);
    SecondsUntil([&] { return cat.WorldPosition() == cat.pos; });
    for (int jump = 0; jump < 4; ++jump) {
      // The looks fall 2, 6, 10 and 14 seconds after the cat takes its place, halfway between
      // leaps four seconds apart. It is out at 2 and 10 and home at 6 and 14, and two more seconds
      // end the visit at 16.
      game.Wait(jump == 0 ? 2 : 4);
      const bool outward = jump % 2 == 0;
      EXPECT_EQ(cat.WorldPosition(), outward ? fishing.jumpPos[seat] : cat.pos);
      // Seats 0 and 1 face right when out and left at home; seat 2 is their mirror image.
      EXPECT_EQ(cat.facingRight, outward == (seat != 2));
    }
    EXPECT_NEAR(SecondsUntilSentOut(cat), 2, kFewFrames);
    EXPECT_TRUE(fishing.posUseList[seat]);
  }
}

TEST_F(EarlyFacilities, TheTestSeatWorksByHandOnly) {
  CatCtrl& cat = NewCat();
  auto& bench = game.scene().world().AddChild().Add<MassageCtrl>();
  bench.posList = {{2, 0}};
  bench.route = bench.outRoute = {{0, 0}};
  bench.cat = &cat;
  game.RunFrame();
  // The cat and the only seat are both free, so the refusal comes from the bench itself. Test
  // seats the cat and Test1 lets it go.
  EXPECT_FALSE(bench.InAct(&cat, tm.sr));

  bench.Test();
  SecondsUntil([&] { return cat.isUsing; });
  EXPECT_FALSE(bench.FirstFreeSeat());
  bench.Test1();
  EXPECT_NEAR(SecondsUntilSentOut(cat), 0.2, kFewFrames);
  EXPECT_EQ(bench.FirstFreeSeat(), 0);
}

}  // namespace
}  // namespace tovalin
