/*
 * Drives the boot scene on simulated time to check that the main scene waits out a sign-in that
 * fails after 30 seconds, and that the row of dots keeps hopping in turn.
 */
#include "game/foundation/boot/Loading.h"

#include <gtest/gtest.h>

#include "game/foundation/boot/SceneNames.h"
#include "scenes/BootScene.h"
#include "support/TestGame.h"

namespace tovalin {
namespace {

TEST(LoadingTest, TheMainSceneWaitsForTheSignInEvenOneThatFails) {
  TestGame game(
      {.scene = kBootScene,
       .settingsJson = R"({"standIns": {"gamesSignIn": {"fails": true, "delaySeconds": 30}}})"});
  game.Wait(29);
  EXPECT_EQ(game.scene().name(), kBootScene);
  game.Wait(2);
  EXPECT_EQ(game.scene().name(), kMainScene);
}

TEST(LoadingTest, DotsHopOneAfterAnotherForAsLongAsTheSceneLasts) {
  TestGame game([](Scene& scene) {
    BuildBootScene(scene);
    scene.Manager<Loading>().isTest = true;
  });
  const std::vector<Object*> dots = game.Get<Loading>().points;
  // Starts a quarter second in, so that with half a second per hop each sample falls mid-hop, when
  // one dot is near 15 and the rest near 0.
  game.Wait(0.25);
  for (std::size_t hop = 0; hop < 3 * dots.size(); ++hop) {
    for (std::size_t dot = 0; dot < dots.size(); ++dot) {
      EXPECT_NEAR(dots[dot]->position.y, dot == hop % dots.size() ? 15 : 0, 2.5) << hop;
    }
    game.Wait(0.5);
  }
  EXPECT_EQ(game.scene().name(), "test");
}

}  // namespace

}  // namespace tovalin
