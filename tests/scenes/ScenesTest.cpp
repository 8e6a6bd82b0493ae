#include "scenes/Scenes.h"

#include <gmock/gmock.h>

#include "support/TestGame.h"

namespace tovalin {
namespace {

TEST(ScenesSlowTest, EverySceneIsWiredWholeAndCanBeDrawn) {
  for (const std::string& name : SceneNames()) {
    TestGame game({.scene = name});
    EXPECT_THAT(game.scene().problems(), testing::IsEmpty()) << name;
    game.Do("wait 0.2 draw\nwait 3");
  }
}

}  // namespace

}  // namespace tovalin
