/*
 * Follows cats through the facilities from the bakery to the laser party, checking the points they
 * head for, their poses, and the props, sound and lasers around them. ExpectVisit covers a whole
 * visit and relies on TargetsUntil, which notes each change of the cat's target. Tests of a single
 * prop admit a cat themselves and stop at the moment that matters. The last test builds the
 * facilities in turn and watches the camera.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/draw/Particles.h"
#include "engine/draw/Shapes.h"
#include "engine/motion/Animator.h"
#include "engine/skeleton/Skeleton.h"
#include "game/village/camera/CameraZoomMove.h"
#include "game/village/facilities/BakeryCtrl.h"
#include "game/village/facilities/BoxCastleCtrl.h"
#include "game/village/facilities/ObservatoryCtrl.h"
#include "game/village/facilities/Razer.h"
#include "game/village/facilities/RazerPartyCtrl.h"
#include "game/village/facilities/TeaHouseCtrl.h"
#include "support/FacilityVisits.h"

namespace tovalin {
namespace {

// Adds the tracing of a cat's path to the shared visit helpers. Paths are compared as exact lists,
// so a point left out, added or out of order fails the test.
class LateFacilities : public FacilityVisits {
 protected:
  // Every point that the cat heads for until `done`, but for the one it heads for now.
  Route TargetsUntil(const CatCtrl& cat, const std::function<bool()>& done) {
    Route targets;
    Vec2 last = cat.movement;
    SecondsUntil([&] {
      // The exchange stores the new target in `last` and hands back the old one, so what is pushed
      // is the new target. Heading for the same point twice running leaves no trace.
      if (std::exchange(last, cat.movement) != cat.movement) targets.push_back(last);
      // `done` is asked after the target is noted, so a target set in the final frame is still in
      // the list.
      return done();
    });
    return targets;
  }

  // Follows a whole visit, from the end of the way in to the start of the way out.
  void ExpectVisit(CtrlParent& place, int seat, const Route& in,
                   const std::set<std::string_view>& poses, const Route& out) {
    SCOPED_TRACE(testing::Message() << place.object().name << ", seat " << seat);
    CatCtrl& cat = Admit(place, seat);
    AwaitArrival(cat);
    EXPECT_EQ(TargetsUntil(cat, [&] { return cat.isUsing; }), in);

    // The look comes just before the end of a 20 second stay, when the cat must still be in its
    // seat and in one of the allowed poses.
    game.Wait(19.9);
    EXPECT_LT(Distance(cat.WorldPosition(), place.posList[seat]), 0.01f);
    EXPECT_TRUE(poses.contains(cat.anim->Playing(Track::Body))) << cat.anim->Playing(Track::Body);
    EXPECT_TRUE(cat.isSatisfied);
    EXPECT_FALSE(place.posUseList[seat]);

    // An empty `out` means that the cat gets no new target between its stay and the start of the
    // way out.
    EXPECT_EQ(TargetsUntil(cat, [&] { return cat.outFromDev; }), out);
    EXPECT_TRUE(place.posUseList[seat]);
    EXPECT_FALSE(cat.isSatisfied);
    SecondsUntil([&] { return cat.route.empty(); });
  }
};

TEST_F(LateFacilities, BakeryCatsJumpFromSeatToSeat) {
  auto& bakery = Open<BakeryCtrl>(facility::kBakery);
  const auto [low, high] = bakery.jumpPos;
  const Route& seat = bakery.posList;
  // Seat 0 is reached from the low spot. The way to seat 3 starts at the high one and leads over
  // seats 1 and 2, then back over them in reverse.
  ExpectVisit(bakery, 0, {low, seat[0]}, {"LayDown_Act"}, {low});
  ExpectVisit(bakery, 3, {high, seat[1], seat[2], seat[3]}, {"LayDown_Act"},
              {seat[2], seat[1], high});
}

TEST_F(LateFacilities, EachSeatOfTheCastleHasItsOwnWay) {
  auto& castle = Open<BoxCastleCtrl>(facility::kBoxCastle);
  const auto [takeOff, door] = castle.startPos;
  const Route& ramp = castle.nextPos;
  const Route& seat = castle.posList;
  // Seat 0 needs the whole ramp and seat 1 only its first half. Seats 2 and 3 are each one jump
  // from a spot of their own.
  ExpectVisit(castle, 0, {ramp[0], ramp[1], ramp[2], ramp[3], seat[0]}, {"LayDown_Act"},
              {ramp[3], ramp[2], ramp[1], ramp[0]});
  ExpectVisit(castle, 1, {ramp[0], ramp[1], seat[1]}, {"LayDown_Act"}, {ramp[1], ramp[0]});
  ExpectVisit(castle, 2, {door, seat[2]}, {"LayDown_Act"}, {door});
  ExpectVisit(castle, 3, {takeOff, seat[3]}, {"LayDown_Act"}, {takeOff});
}

TEST_F(LateFacilities, TeaGuestsFaceEachOtherOverTheirOwnCups) {
  auto& house = Open<TeaHouseCtrl>(facility::kTeaHouse);
  ExpectVisit(house, 0, {house.posList[0]}, {"Happy_Act"}, {});
  ExpectVisit(house, 1, {house.nextPos, house.posList[1]}, {"Happy_Act"}, {house.nextPos});

  for (const int seat : {0, 1}) {
    CatCtrl& cat = Admit(house, seat);
    SecondsUntil([&] { return cat.isUsing; });
    EXPECT_EQ(cat.facingRight, seat == 0);
    EXPECT_TRUE(house.teaCupList[seat]->IsActive());
    EXPECT_TRUE(house.heartList[seat]->IsPlaying());
    // With two seats, 1 - seat is the other one; its cup must stay away while nobody sits there.
    EXPECT_FALSE(house.teaCupList[1 - seat]->IsActive());
    SecondsUntilSentOut(cat);
    // The hearts may fade for a while after the guest is gone, so they get two seconds.
    game.Wait(2);
    EXPECT_FALSE(house.heartList[seat]->IsPlaying());
  }
}

TEST_F(LateFacilities, PondCatsComeAndGoByTheLastSeat) {
  CtrlParent& pond = Open(facility::kPond);
  const Route& seat = pond.posList;
  // The pond is entered at seat 3, so the way to seat 0 passes over every other seat.
  ExpectVisit(pond, 0, {seat[3], seat[2], seat[1], seat[0]},
              {"LayDown_Act", "LayDownLeg_Act", "Happy_Act"}, {seat[1], seat[2], seat[3]});
  ExpectVisit(pond, 3, {seat[3]}, {"Look_Act3", "Look_Act4"}, {});
}

TEST_F(LateFacilities, TheTelescopeMovesWhileACatIsAtIt) {
  auto& observatory = Open<ObservatoryCtrl>(facility::kObservatory);
  Route up = observatory.nextPos;
  up.push_back(observatory.posList[0]);
  // Adding one to rbegin skips the seat itself: for {a, b, seat} the way out is {b, a}.
  ExpectVisit(observatory, 0, up, {"Look_Act2"}, Route(up.rbegin() + 1, up.rend()));

  CatCtrl& cat = NewCat();
  // A cat with this code stands a little to the left of the seat and above it. The code is set
  // before the cat is let in, which is why Admit is not used.
  cat.catCode = -2;
  ASSERT_TRUE(observatory.InAct(&cat, tm.sr));
  SecondsUntil([&] { return observatory.telescope->IsIn("Telescope"); });
  EXPECT_LT(Distance(cat.WorldPosition(), observatory.posList[0] + Vec2(-0.29f, 0.33f)), 0.01f);
  EXPECT_NEAR(SecondsUntil([&] { return observatory.telescope->IsIn("TelescopeIdle"); }), 20,
              kFewFrames);
}

TEST_F(LateFacilities, ThePartyDancesToMusicThatFollowsTheDistance) {
  auto& party = Open<RazerPartyCtrl>(facility::kLaserParty);
  ExpectVisit(party, 4, {party.posList[4]}, {"Dance_Act"}, {});

  // The shares of bgMaxVolume do not simply follow the number: 10 and 25 both give half, -20 gives
  // full volume and 0 gives silence.
  const std::pair<float, float> volumes[] = {{10, 0.5f}, {25, 0.5f}, {-20, 1}, {0, 0}};
  for (const auto& [distance, volume] : volumes) {
    party.SoundSettingByDistance(distance);
    EXPECT_FLOAT_EQ(party.bg->volume, volume * party.bgMaxVolume) << distance;
  }
}

TEST_F(LateFacilities, LasersSwingOrGoRoundTheirRoute) {
  Object& party = Open(facility::kLaserParty).object();
  for (const auto& projector : party.Find("lasers")->children()) {
    const Razer& laser = *projector->Get<Razer>();
    // This has to be a reference. The waits below compare it in every frame, and a copy would
    // never move.
    const Vec2& end = laser.line->points[1];
    // Waiting for the beam to reach its present target gives the stops below a known starting
    // point.
    SecondsUntil([&] { return end == laser.movement; });
    // A swinging beam goes to the mirror image of this end and back. The list holds copies, so it
    // stays put while `end` moves.
    Route stops = {{-end.x, end.y}, end};
    if (laser.follower) {
      stops = laser.route;
      // The route is turned into offsets from the projector, as the line's points are measured
      // from there.
      for (Vec2& stop : stops) stop -= projector->position;
    }
    // A second lap shows that the beam goes on round instead of stopping at the end.
    for (int lap = 0; lap < 2; ++lap) {
      for (const Vec2 stop : stops) SecondsUntil([&] { return end == stop; });
    }
    EXPECT_EQ(laser.dot->object().position, end);
    SecondsUntil([&] { return laser.flash->scale.x == 0; });
    SecondsUntil([&] { return laser.flash->scale.x == 1 + laser.flashNum; });
  }
}

TEST_F(LateFacilities, EveryBuildShowHandsTheCameraBackAndPutsUpTheNamePlate) {
  int& lastBuilt = game.Get<GameSaveLoad>().data.devCnt;
  // With the bakery noted as the last one built, building goes on from the box castle.
  lastBuilt = facility::kBakery;
  for (int index = facility::kBoxCastle; index <= facility::kLaserParty; ++index) {
    SCOPED_TRACE(index);
    tm.AddDev(index);
    // One second in, the show still holds the camera and hides the name plate; by three seconds
    // both must be settled.
    game.Wait(1);
    EXPECT_TRUE(tm.cam->movingFix);
    EXPECT_FALSE(tm.devGUIList[index]->IsActive());
    game.Wait(2);
    EXPECT_FALSE(tm.cam->movingFix);
    EXPECT_TRUE(tm.devGUIList[index]->IsActive());
    EXPECT_EQ(tm.cam->mainCam->size, index == facility::kBoxCastle ? 23 : 25);
  }
}

}  // namespace
}  // namespace tovalin
