/*
 * Checks how a skeleton plays, queues and layers motions, and how it draws the pieces of its skin.
 * A two-bone rig with three short motions is shared by the tests, and the height of the hand
 * serves as the readout. Most expected heights are sums of the resting 10 and what the motions
 * add. Time is moved either by Advance on the figure alone or by the game's clock.
 */
#include "engine/skeleton/Skeleton.h"

#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "engine/draw/Renderer.h"
#include "support/TestGame.h"

namespace tovalin {
namespace {

// An arm that points up, with a hand ten pixels along it.
class SkeletonTest : public testing::Test {
 protected:
  // Indexes into rig.bones, so they must keep the order in which the constructor lists the bones.
  enum { kArm, kHand };

  SkeletonTest() {
    // The arm is turned by 90 degrees, so a shift of the hand along X shows up as height.
    rig.bones = {{"arm", Bone::kNoParent, {{}, 90}}, {"hand", kArm, {{10, 0}}, /*reach=*/5}};
    rig.slots = slots;
    rig.motions = motions;
    rig.area = Rect::Around({}, {100, 100});
    // The figure is given the rig's address. The rig is declared before the game and so outlives
    // the figure.
    figure.SetRig(&rig);
  }

  float HandHeight() { return figure.BoneTransform(kHand).origin.y; }

  const std::vector<int> slots{kArm, kHand};
  // The first two motions lift the hand from 10 to 18 in 2 seconds. The third holds it 100 further
  // out and shows slot 1 in look 1.
  const std::vector<Motion> motions{
      Motion("reach", 2).Move(kHand, Channel::X, {{0, 0}, {2, 8}}),
      Motion("drift", 2).Move(kHand, Channel::X, {{0, 0}, {2, 8}}).Idling(),
      Motion("stretch", 1).Hold(kHand, {{100, 0}}).Show(1, 1, 0, 0.5f)};
  Rig rig;
  TestGame game{[](Scene&) {}};
  Skeleton& figure = game.scene().world().AddChild().Add<Skeleton>();
};

TEST_F(SkeletonTest, ALoopComesRoundAndAnyOtherMotionRestsOnItsEnd) {
  struct Case {
    const char* motion;
    Loop loop;
    float seconds, height;
  };
  // The phase moves the idling "drift" alone: half a lap puts it at 14 from the start. "reach"
  // ignores it, giving 14 after 1 second, resting on 18 after 5, or looping to 5 - 4 = 1 second
  // and 14 again.
  figure.phase = 0.5f;
  for (const auto& [motion, loop, seconds, height] :
       {Case{"reach", Loop::No, 1, 14}, Case{"reach", Loop::No, 5, 18},
        Case{"reach", Loop::Yes, 5, 14}, Case{"drift", Loop::Yes, 0, 14}}) {
    figure.Play(Track::Body, motion, loop);
    figure.Advance(seconds);
    EXPECT_NEAR(HandHeight(), height, 1e-3) << motion << " after " << seconds;
  }
  EXPECT_THROW(figure.Play(Track::Body, "fly", Loop::No), std::out_of_range);
}

TEST_F(SkeletonTest, AQueuedMotionCountsFromTheStartOfTheOneBefore) {
  figure.Play(Track::Body, "stretch", Loop::Yes);
  figure.Advance(1);
  // Drift is due 1.5 seconds after stretch began and reach 1 second after drift, so at 2.5. The
  // clock reads 1.4 at the first check and 3.5 at the second, one second into reach.
  figure.Queue(Track::Body, "drift", Loop::No, 1.5f);
  figure.Queue(Track::Body, "reach", Loop::No, 1);
  figure.Advance(0.4f);
  EXPECT_EQ(figure.Playing(Track::Body), "stretch");
  figure.Advance(2.1f);  // Past both, and a second into the last.
  EXPECT_EQ(figure.Playing(Track::Body), "reach");
  EXPECT_NEAR(HandHeight(), 14, 1e-3);

  figure.Queue(Track::Body, "drift", Loop::No, 0.1f);  // Overdue: it begins at its beginning.
  figure.Advance(0);
  EXPECT_NEAR(HandHeight(), 10, 1e-3);

  figure.QueueStop(Track::Body, 1);
  // Play throws away what was queued, or the stop would end this motion after a second.
  figure.Play(Track::Body, "reach", Loop::Yes);
  figure.Advance(9);
  EXPECT_EQ(figure.Playing(Track::Body), "reach");
}

TEST_F(SkeletonTest, AnEmptyTrackCountsFromNowAndLiesOverTheOther) {
  figure.Play(Track::Body, "reach", Loop::No);
  game.Wait(3);
  // With nothing on the track, the delay runs from this moment. Stretch covers seconds 1 to 2, and
  // the checks at 0.75, 1.5 and 2.25 see it once, added to the 18 of the other track.
  figure.Queue(Track::Face, "stretch", Loop::Yes, 1);
  figure.QueueStop(Track::Face, 1);
  for (float height : {18.0f, 118.0f, 18.0f}) {
    game.Wait(0.75);
    EXPECT_NEAR(HandHeight(), height, 1e-3);
  }
}

TEST_F(SkeletonTest, ABoneIsPulledNoFurtherThanItsReach) {
  const int hand = rig.BoneIndex("hand");
  figure.SetBonePosition(hand, {50, 0});
  EXPECT_NEAR(HandHeight(), 15, 1e-3);
  figure.SetBonePosition(hand, {10, 0});
  EXPECT_EQ(figure.BonePosition(hand), Vec2(10, 0));
}

TEST_F(SkeletonTest, PiecesAreDrawnInTheOrderOfTheirSlotsAndOnlyInTheirLook) {
  // The red value is a mark that tells the pieces apart in the list of vertices.
  const auto piece = [](int slot, int look, std::uint32_t red) {
    return Piece{slot, look, Art("cats/paw"), Color::Hex(red << 16)};
  };
  Skin hand("hand");
  hand.Add(piece(1, 0, 2));
  hand.Add(piece(1, 1, 3));
  auto skin = std::make_shared<Skin>("whole");
  skin->Include(hand);
  skin->Add(piece(0, 0, 1));
  figure.SetSkin(skin);
  game.Wait(0.1);
  const auto drawnReds = [] {
    Runtime::Current().DrawNow();
    std::vector<int> reds;
    for (const auto& vertex : Runtime::Current().renderer().drawList().vertices)
      reds.push_back(vertex.color.r);
    // Drops repeats between neighbours alone, so a piece's vertices count once while the drawing
    // order is kept.
    reds.erase(std::unique(reds.begin(), reds.end()), reds.end());
    return reds;
  };
  EXPECT_EQ(drawnReds(), (std::vector{1, 2}));
  figure.Play(Track::Face, "stretch", Loop::No);
  EXPECT_EQ(drawnReds(), (std::vector{1, 3}));
}

}  // namespace
}  // namespace tovalin
