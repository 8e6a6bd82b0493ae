/*
 * Builds small scenes with a single piece of village scenery, lets the game run for a set time and
 * then compares positions. The components are set up in the scene callback and read back from the
 * running game.
 */
#include <gmock/gmock.h>

#include "game/village/ambient/BezierSpline.h"
#include "game/village/ambient/BirdAuto.h"
#include "game/village/ambient/PondBird.h"
#include "game/village/ambient/SplineDecorator.h"
#include "support/TestGame.h"

namespace tovalin {
namespace {

TEST(Ambient, ThePondBirdHopsAboutItsRockAndNeverOffIt) {
  TestGame game([](Scene& scene) {
    scene.world().AddChild().Add<PondBird>().moveLimitBounds = {{-0.2f, 0}, {0.2f, 0}};
  });
  Rect covered;
  for (int second = 0; second < 200; ++second) {
    game.Wait(1);
    covered = covered.Including(game.Get<PondBird>().WorldPosition());
  }
  // Equality works both ways: a bird that strays widens the box, and one that misses an end leaves
  // it too narrow.
  EXPECT_EQ(covered, game.Get<PondBird>().moveLimitBounds);
}

TEST(Ambient, TheFlockSetsOffAgainSixSecondsAfterItsLastBirdIsIn) {
  TestGame game([](Scene& scene) {
    auto& flock = scene.Manager<BirdAuto>();
    flock.routeList = {Rect::Around({20, 0}, {}), Rect::Around({-20, 0}, {})};
    flock.birdList = {&scene.world().AddChild(), &scene.world().AddChild()};
  });
  const auto& flock = game.Get<BirdAuto>();
  // The flock still flies at 4.3 seconds, rests at 10.3, and by 10.6 the first bird is back near
  // the start at x 20.
  game.Wait(4.3);
  EXPECT_TRUE(flock.moving) << "the second bird has five units further to go";
  game.Wait(6);
  EXPECT_FALSE(flock.moving);
  game.Wait(0.3);
  EXPECT_GT(flock.birdList[0]->position.x, 15);
}

TEST(Ambient, GlidersAreSpreadEvenlyOverAnOpenCurveAndALoop) {
  // Open, the curve has a glider at both ends, 12 / 4 = 3 apart. A loop is shared out by five, 12
  // / 5 = 2.4, and x 12 stays empty.
  for (const auto& [loop, gap] : {std::pair{false, 3.0f}, {true, 2.4f}}) {
    TestGame game([loop = loop](Scene& scene) {
      auto& spline = scene.Manager<BezierSpline>();
      spline.points = {{0, 0}, {2, 0}, {4, 0}, {6, 0}, {8, 0}, {10, 0}, {12, 0}};
      spline.loop = loop;
      auto& gliders = scene.Manager<SplineDecorator>();
      gliders.frequency = 5;
      gliders.items = {[](Object&) {}};
    });
    const auto& items = game.Get<SplineDecorator>().itemList;
    ASSERT_EQ(items.size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(items[i]->WorldPosition().x, gap * i, 0.05);
  }
}

}  // namespace
}  // namespace tovalin
