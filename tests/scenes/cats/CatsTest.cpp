/*
 * Checks cats' coats and motions against the rigs they come from: rolled part names against the
 * rig's skins, composed coats by their number of pieces, and motions by where single bones end up.
 * The fixture's game sets up an empty scene. Tests that need a moving cat add one to its world,
 * play a motion on it and advance it by hand, without running frames of the game.
 */
#include "scenes/cats/Cats.h"

#include <gtest/gtest.h>

#include <set>

#include "base/Random.h"
#include "game/coats/CatKind.h"
#include "game/coats/Coat.h"
#include "scenes/cats/CatAnatomy.h"
#include "support/TestGame.h"

namespace tovalin {
namespace {

class CatsTest : public testing::Test {
 protected:
  Skeleton& Cat(CatLook look) { return AddCat(game.scene().world().AddChild(), look); }

  TestGame game{[](Scene&) {}};
};

TEST_F(CatsTest, EveryPartThatCanBeRolledExistsAndLooksLikeNoOther) {
  Random random(1);
  for (int kind = 0; kind < kCatKindCount; ++kind) {
    std::set<std::string> names;
    // Odd rolls are rare and even ones are not, 300 of each for a kind. The set drops repeated
    // names, so each part is compared once however often it is rolled.
    for (int roll = 0; roll < 600; ++roll) {
      const bool rare = roll % 2;
      CoatNumbers numbers{};
      RollCoat(kind, rare, random, numbers);
      for (const std::string& name : CoatPartNames(kind, rare, numbers)) names.insert(name);
    }
    const Rig& rig = CatRig(kind);
    for (const std::string& name : names) {
      // This has to stop the test, because the lookup by name below is dereferenced.
      ASSERT_TRUE(rig.skins.contains(name)) << kind << ' ' << name;
      for (const auto& [otherName, other] : rig.skins) {
        // The inner loop also meets the skin itself, so the pieces must be equal exactly when the
        // names are. Two names for the same art fail here.
        EXPECT_EQ(std::ranges::equal(rig.SkinNamed(name)->pieces(), other->pieces()),
                  name == otherName)
            << kind << ' ' << name << ' ' << otherName;
      }
    }
  }
}

TEST_F(CatsTest, ACoatWithDamagedNumbersKeepsThePartsThatExist) {
  const Rig& rig = CatRig(CatKind::Ginger);
  const CoatNumbers sound{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  CoatNumbers damaged = sound;
  // No tail has this number, so the coat should lose just the pieces of Tail1 and keep those of
  // the other nine numbers.
  damaged[CoatPart::Tail] = 99;
  EXPECT_EQ(ComposeCoat(rig, 0, false, damaged)->pieces().size(),
            ComposeCoat(rig, 0, false, sound)->pieces().size() -
                rig.SkinNamed("Tail/Tail1")->pieces().size());
}

// A cat that reached outside its area would be dropped while still in sight.
TEST_F(CatsTest, NoMotionLeavesTheAreaByWhichCatsAreCulled) {
  for (int kind : {CatKind::Round, CatKind::Ruddy, CatKind::Ragdoll}) {
    Skeleton& cat = Cat({kind});
    for (const Motion& motion : cat.rig().motions) {
      cat.Play(Track::Body, motion.name(), Loop::No);
      // The check comes before each advance, so a motion of 1.2 seconds is looked at from 0 to 1.1
      // in steps of 0.1.
      for (int moment = 0; moment < 12; ++moment, cat.Advance(motion.seconds() / 12)) {
        for (const auto& [bone, art] : {std::pair{cats::Joint::Tail, "cats/plume"},
                                        {cats::Joint::Skull, "cats/head-fluffy"}}) {
          const Rect drawn = cat.BoneTransform(bone).Bounds(Art(art).bounds());
          // The intersection equals the drawn rectangle only when that lies wholly inside the
          // area.
          ASSERT_EQ(cat.rig().area.Intersection(drawn), drawn) << kind << ' ' << motion.name();
        }
      }
    }
  }
}

// The facilities move a cat 0.3 to 0.5 seconds into a jump, or 0.1 to 0.3 into a hop, and give it
// its next pose after 1.38 or 1.15.
TEST_F(CatsTest, JumpsAreInTheAirWhileTheCatTravels) {
  Skeleton& cat = Cat({});
  const auto height = [&](const char* motion, float seconds) {
    cat.Play(Track::Body, motion, Loop::Yes);
    cat.Advance(seconds);
    return cat.BoneTransform(cats::Joint::Trunk).origin.y;
  };
  // Still on the ground at the earliest moment of travel, and clearly off it 0.06 seconds later.
  EXPECT_EQ(height("Jump_Act", 0.3f), 0);
  EXPECT_GT(height("Jump_Act", 0.36f), 10);
  EXPECT_GT(height("Jump_Act", 0.7f), 50);
  EXPECT_EQ(height("Jump_Act", 1.38f), 0);
  EXPECT_GT(height("Jump_Act2", 0.45f), 40);
  EXPECT_EQ(height("Jump_Act2", 1.15f), 0);
}

}  // namespace
}  // namespace tovalin
