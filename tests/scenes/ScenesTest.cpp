#include "scenes/Scenes.h"

#include <gmock/gmock.h>

#include "engine/Runtime.h"
#include "engine/draw/PictureData.h"
#include "engine/ui/Glyphs.h"
#include "platform/Graphics.h"
#include "platform/Platform.h"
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

// The skill points stand beside the cats, stars, coins, gems and energy in the same lines, and a
// colour of their own is not enough to tell them apart at the size of a letter: their outline
// must differ too.
TEST(InlineIcons, TheSkillPointsHaveAnOutlineOfTheirOwn) {
  constexpr int kPoints = 5;
  TestGame game;
  Graphics& graphics = game.runtime().platform().graphics;
  const auto inside = [&graphics](int icon) {
    const Picture picture = Glyphs::Shared().icons.at(icon);
    const Bitmap drawn = graphics.RasteriseSvg(picture.data()->svg, {96, 96});
    std::vector<bool> covered;
    for (const Pixel& pixel : drawn.pixels) covered.push_back(pixel.a > 127);
    return covered;
  };
  const std::vector<bool> points = inside(kPoints);
  for (const int other : {0, 1, 2, 3, 7, 9}) {
    const std::vector<bool> theirs = inside(other);
    int either = 0;
    int one = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
      either += points[i] || theirs[i];
      one += points[i] != theirs[i];
    }
    EXPECT_GT(one, either / 10) << "icon " << other;
  }
}

}  // namespace

}  // namespace tovalin
