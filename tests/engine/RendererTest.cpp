/*
 * Draws small scenes and reads single pixels back from the screen, to check sorting, batching and
 * cameras that draw into pictures. The fixture adds plain coloured squares at known corners, and
 * SeenAt turns a world point into the pixel shown there. Squares overlap on purpose, so the colour
 * found at a point tells which one was drawn last.
 */
#include "engine/draw/Renderer.h"

#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Runtime.h"
#include "engine/draw/Pictures.h"
#include "engine/draw/Shapes.h"
#include "engine/draw/Sprite.h"
#include "platform/Platform.h"
#include "support/TestGame.h"

namespace tovalin {
namespace {

constexpr Color kRed = Color::Hex(0xff0000);
constexpr Color kGreen = Color::Hex(0x00ff00);
constexpr Color kBlue = Color::Hex(0x0000ff);
constexpr Color kBlack = Color::Hex(0);

class Drawing : public testing::Test {
 protected:
  // Four units square, standing on its bottom left corner.
  Sprite& AddSquare(Object& parent, Vec2 corner, Color color, int order) {
    // The picture is white so that the sprite's colour alone decides what is seen. SVG counts y
    // downwards, which makes (0, 200) the bottom left corner.
    const Picture square = game.runtime().pictures().FromSvg("square", R"(
        <svg width="200" height="200" data-pivot="0 200"><rect width="200" height="200" fill="#fff"/></svg>)");
    auto& sprite = parent.AddChild({}, corner).Add<Sprite>(square, order);
    sprite.color = color;
    return sprite;
  }

  // Lets a frame pass so that changes to the scene take effect, then draws and reads the screen.
  // WorldToScreen counts y from the bottom and the bitmap from the top, hence the subtraction. The
  // point must lie on the screen.
  Pixel SeenAt(Vec2 point) {
    game.Wait(0.02);
    game.runtime().DrawNow();
    const Bitmap screen = game.runtime().platform().graphics.ReadScreen();
    const Vec2 pixel = game.scene().camera().WorldToScreen(point);
    return screen.At(static_cast<int>(pixel.x), screen.size.height - static_cast<int>(pixel.y));
  }

  // Must stay above world, whose initializer already uses the game.
  TestGame game{[](Scene& scene) { scene.camera().background = kBlack; }};
  Object& world = game.scene().world();
};

// The group's order of 1 puts both its squares between the line at 0 and the blue square at 2. The
// orders 100 and -100 count inside the group alone; otherwise green would cover blue and red would
// slip under the line.
TEST_F(Drawing, AGroupIsSortedAsOneAndEverythingSharesADrawCall) {
  Object& group = world.AddChild();
  group.Add<SortingGroup>(1);
  AddSquare(world, {2, 0}, kBlue, 2);
  AddSquare(group, {1, 0}, kGreen, 100);
  AddSquare(group, {0, 0}, kRed, -100);
  world.AddChild().Add<Line>(std::vector<Vec2>{{-5, 1}, {3, 1}}, 1, Color{}, 0);

  // The line stops at x = -5, but its end reaches further by up to half its width, so -5.3 is
  // still white.
  EXPECT_EQ(SeenAt({-5.3f, 1}), Pixel::From({}));
  EXPECT_EQ(SeenAt({0.5f, 1}), Pixel::From(kRed));
  EXPECT_EQ(SeenAt({1.5f, 1}), Pixel::From(kGreen));
  EXPECT_EQ(SeenAt({2.5f, 1}), Pixel::From(kBlue));
  EXPECT_EQ(SeenAt({2.5f, -1}), Pixel::From(kBlack));
  EXPECT_EQ(game.runtime().renderer().drawCalls(), 1);
}

TEST_F(Drawing, AFurtherCameraDrawsIntoAPicture) {
  // The square's bottom left corner sits at the centre of the far camera's view. The picture
  // therefore shows green in its upper right quarter and the red background below it.
  AddSquare(world, {1000, 1000}, kGreen, 0);
  auto& camera = world.AddChild({}, {1000, 1000}).Add<Camera>();
  camera.size = 4;
  camera.background = kRed;
  camera.target = game.runtime().pictures().MakeTarget("far", {200, 200});
  world.AddChild().Add<Sprite>(camera.target);

  EXPECT_EQ(SeenAt({1, 1}), Pixel::From(kGreen));
  EXPECT_EQ(SeenAt({1, -1}), Pixel::From(kRed));
}

}  // namespace
}  // namespace tovalin
