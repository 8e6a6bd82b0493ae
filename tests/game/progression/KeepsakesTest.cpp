#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "backend/Store.h"
#include "base/Record.h"
#include "base/cloud/GameData.h"
#include "desktop/Services.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/draw/Pictures.h"
#include "engine/ui/Box.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/foundation/interface/ZUVToastManager.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/progression/capture/CaptureWindow.h"
#include "game/progression/stickers/StickerArt.h"
#include "game/progression/stickers/StickerBuyDataManager.h"
#include "game/progression/stickers/StickerManager.h"
#include "game/progression/wallpaper/CameraCanvasColorPicker.h"
#include "game/progression/wallpaper/WallpaperManager.h"
#include "game/progression/wallpaper/ZUVImageGrid.h"
#include "support/OnlineAccount.h"
#include "support/TestGame.h"

namespace tovalin {
namespace {

constexpr std::string_view kVillage = "include play/steps/enter-full-village.play";
// Through the collection and its sticker menu into the maker.
constexpr std::string_view kIntoMaker =
    "tap hud/collection\ntap collection/sticker-shop\ntap sticker-menu/maker\nwait 0.5";
constexpr std::string_view kSharingFails = R"({"standIns": {"sharing": {"fails": true}}})";

// The picker's strip and square, in pixels of the 540 by 960 test screen.
constexpr std::string_view kHueStripBottomToTop = "drag 383 880 383 600";
constexpr std::string_view kOverTheSquare = "tap 280 780";

void ExpectNear(Color actual, Color expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-4f);
  EXPECT_NEAR(actual.g, expected.g, 1e-4f);
  EXPECT_NEAR(actual.b, expected.b, 1e-4f);
  EXPECT_NEAR(actual.a, expected.a, 1e-4f);
}

TEST(ZUVImageGrid, FitsAsManyStepsAsTheLengthAndOneMoreHold) {
  const struct {
    float length;
    float step;
    int cells;
  } cases[] = {
      {1080, 0.5f, 3},  {1080, 0.51f, 2}, {1080, 1, 2}, {1920, 0.2f, 6},
      {1920, 0.1f, 11}, {1920, 1, 2},     {1080, 0, 0}, {1000, 0.01f, 50},
  };
  ZUVImageGrid grid;
  for (const auto& [length, step, cells] : cases) {
    SCOPED_TRACE(step);
    grid.spacingX = grid.spacingY = step;
    int rows = -1;
    int columns = -1;
    grid.CalculateGridSize(length, length, 1, 50, rows, columns);
    EXPECT_EQ(rows, cells);
    EXPECT_EQ(columns, cells);
  }
}

TEST(WallpaperManager, LaysOutAStaggeredPatternThatTheGapsReshape) {
  TestGame game;
  game.Do(kVillage);
  auto& maker = game.Get<WallpaperManager>();
  ZUVImageGrid& grid = *maker.imgGrid;
  const float width = Scene::CanvasSize().x;

  EXPECT_EQ(grid.ShownCount(), 18);
  EXPECT_FLOAT_EQ(grid.imgs[0].stickerRect->offset.x, 0.5f * width / 2);
  EXPECT_FLOAT_EQ(grid.imgs[3].stickerRect->offset.x, 0);
  EXPECT_FLOAT_EQ(grid.imgs[3].stickerRect->offset.y, -0.2f * Scene::CanvasSize().y);

  maker.sliderGapX->SetValue(0.51f);
  EXPECT_EQ(grid.ShownCount(), 12);
  maker.sliderGapY->SetValue(0.1f);
  EXPECT_EQ(grid.ShownCount(), 22);
  maker.sliderGapY->SetValue(1);
  EXPECT_EQ(grid.ShownCount(), 4);
}

TEST(WallpaperManager, ResizesTheSingleStickerAloneAndThePatternWhole) {
  TestGame game;
  game.Do(kVillage);
  game.Get<StickerBuyDataManager>().stickerDataList[3].get = true;
  game.Do(kIntoMaker);
  game.Do("tap wallpaper/maker/single\ntap pack-3/open\ntap pack-3/sticker-1");
  auto& maker = game.Get<WallpaperManager>();
  ZUVImageGrid& grid = *maker.imgGrid;
  ASSERT_TRUE(grid.isSingleImg());
  EXPECT_EQ(grid.ShownCount(), 1);
  EXPECT_FALSE(maker.sliderGapX->interactable);

  maker.sliderSize->SetValue(0.8f);
  EXPECT_FLOAT_EQ(grid.imgs[0].stickerRect->object().scale.x, 0.8f);
  EXPECT_FLOAT_EQ(grid.imgs[5].stickerRect->object().scale.x, 0.55f);

  // Closing the list without a pick changes nothing.
  game.Do("tap wallpaper/maker/pattern\ntap stickers/close\nwait 0.5");
  EXPECT_TRUE(grid.isSingleImg());
  EXPECT_EQ(grid.imgs[0].stickerImg->picture, grid.imgs[5].stickerImg->picture);

  game.Do("tap wallpaper/maker/pattern\ntap pack-3/open\ntap pack-3/sticker-2");
  EXPECT_FALSE(grid.isSingleImg());
  EXPECT_EQ(grid.imgs[4].stickerImg->picture, StickerPicture(3, 2));
  EXPECT_TRUE(maker.sliderGapX->interactable);
  for (int k = 0; k < grid.ShownCount(); ++k) {
    EXPECT_FLOAT_EQ(grid.imgs[k].stickerRect->object().scale.x, 0.8f) << k;
  }
}

// The way in leads through the sticker menu, whose picker opens only owned packs; leaving the menu
// without entering the maker leaves the maker and the capture flag too.
TEST(WallpaperManager, EntersThroughTheStickerMenuAndPicksOnlyOwnedStickers) {
  TestGame game;
  game.Do(kVillage);
  auto& maker = game.Get<WallpaperManager>();
  auto& stickers = game.Get<StickerManager>();
  game.Get<StickerBuyDataManager>().stickerDataList[5].get = true;

  game.Do("tap hud/collection\ntap collection/sticker-shop\nwait 0.5");
  EXPECT_TRUE(maker.bgColor->object().activeSelf());
  EXPECT_FALSE(maker.makerUI->activeSelf());
  EXPECT_TRUE(maker.gsl->isCapture);
  game.Do("tap sticker-menu/close\nwait 0.5");
  EXPECT_FALSE(maker.bgColor->object().activeSelf());
  EXPECT_FALSE(maker.gsl->isCapture);

  game.Do(kIntoMaker);
  EXPECT_TRUE(maker.makerUI->activeSelf());
  EXPECT_FALSE(stickers.menuUI->activeSelf());
  game.Do("tap wallpaper/maker/single\nwait 0.2");
  const auto& rows = stickers.shopInventoryUI->stickerPacks;
  EXPECT_TRUE(rows[5].btn->interactable);
  EXPECT_FALSE(rows[4].btn->interactable);
  EXPECT_FALSE(rows[5].has->object().activeSelf());
  EXPECT_FALSE(rows[5].star->object().activeSelf());
  game.Do("tap pack-5/open\ntap pack-5/sticker-0\nwait 0.2");
  EXPECT_FALSE(stickers.shopInventoryUI->win->activeSelf());
  EXPECT_EQ(maker.imgGrid->imgs[0].stickerImg->picture, StickerPicture(5, 0));

  // Back in the menu, the maker's panel makes way and its button leads back.
  game.Do("tap wallpaper/maker/menu\nwait 0.2");
  EXPECT_FALSE(maker.makerUI->activeSelf());
  EXPECT_TRUE(stickers.menuUI->activeSelf());
  game.Do("tap sticker-menu/maker\nwait 0.2");
  EXPECT_TRUE(maker.makerUI->activeSelf());
  EXPECT_TRUE(maker.gsl->isCapture);
}

TEST(CameraCanvasColorPicker, TellsHueSaturationAndValue) {
  const struct {
    Color colour;
    float h, s, v;
  } cases[] = {
      {{1, 0, 0, 1}, 0, 1, 1},       {{0, 0, 1, 1}, 4, 1, 1}, {{0.5f, 0.5f, 0.5f, 1}, 0, 0, 0.5f},
      {{1, 0, 0.5f, 1}, 5.5f, 1, 1}, {{0, 0, 0, 1}, 0, 0, 0},
  };
  for (const auto& [colour, h, s, v] : cases) {
    SCOPED_TRACE(testing::Message() << colour.r << ' ' << colour.g << ' ' << colour.b);
    const CameraCanvasColorPicker::Hsv hsv = CameraCanvasColorPicker::RGBToHSV(colour);
    EXPECT_FLOAT_EQ(hsv.h, h);
    EXPECT_FLOAT_EQ(hsv.s, s);
    EXPECT_FLOAT_EQ(hsv.v, v);
  }
  ExpectNear(CameraCanvasColorPicker::ColorFromDraws(1234, 5678, 1000), {0.234f, 0.678f, 0, 1});
}

TEST(CameraCanvasColorPicker, FollowsThePointerAndReportsOnlyChanges) {
  TestGame game;
  game.Do(kVillage);
  game.Do(kIntoMaker);
  auto& picker = *game.Get<WallpaperManager>().colorPicker;
  int changes = 0;
  picker.SetOnValueChangeCallback([&changes](Color) { ++changes; });

  picker.SetColor({1, 0, 0, 1});
  EXPECT_EQ(picker.satvalKnob->anchor, Vec2(1, 1));
  EXPECT_FLOAT_EQ(picker.hueKnob->anchor.y, 0);
  const int afterRed = changes;
  picker.SetColor({1, 0, 0, 1});
  EXPECT_EQ(changes, afterRed);

  // Past the top of the strip the hue stays at its end, which is red again.
  picker.SetColor({0, 0, 1, 1});
  game.Do(kHueStripBottomToTop);
  game.Do("wait 0.2");
  EXPECT_FLOAT_EQ(picker.Hue, 6);
  ExpectNear(picker.color(), {1, 0, 0, 1});
  EXPECT_FLOAT_EQ(picker.hueKnob->anchor.y, 1);
  ExpectNear(game.Get<WallpaperManager>().bgColor->color, {1, 0, 0, 1});

  // A random colour is opaque, in thousandths, and leaves the game's own random numbers alone.
  Random before = game.runtime().random();
  picker.SetRandomColor();
  EXPECT_EQ(game.runtime().random().Bits(), before.Bits());
  const Color random = picker.color();
  EXPECT_FLOAT_EQ(random.a, 1);
  EXPECT_NEAR(random.r * 1000, std::round(random.r * 1000), 1e-2);

  // A press outside both leaves the colour be, and so does one on the sticker list lying over it.
  picker.SetColor({1, 0, 0, 1});
  game.Do("tap 100 300\nwait 0.2");
  ExpectNear(picker.color(), {1, 0, 0, 1});
  game.Do("tap wallpaper/maker/pattern\nwait 0.5");
  game.Do(kOverTheSquare);
  game.Do("wait 0.2");
  ExpectNear(picker.color(), {1, 0, 0, 1});
}

// A picture that cannot be handed over is told of, and the game and its controls come back.
// The maker's share and the camera's, each failing: the player is told, and the game and its
// controls come back.
Picture ToastIcon() { return ZUVToastManager::Instance()->infoViewer->icon->picture; }

void ShareFailsInTheMakerAndTheCamera(TestGame& game) {
  game.Do(kIntoMaker);
  game.Do("tap wallpaper/maker/share\nwait 0.2");
  game.Do("see The picture could not be shared");
  EXPECT_EQ(ToastIcon(), Art("ui/notice"));
  auto& maker = game.Get<WallpaperManager>();
  EXPECT_FLOAT_EQ(maker.editUI->scale.x, 1);
  EXPECT_EQ(game.runtime().clock().timeScale, 1);
  EXPECT_TRUE(maker.gsl->isCapture);
  game.Do("tap wallpaper/close\nwait 0.5");
  EXPECT_FALSE(maker.gsl->isCapture);

  game.Do("tap hud/capture\ntap camera/shoot\nwait 0.5");
  auto& window = game.Get<CaptureWindow>();
  EXPECT_EQ(game.runtime().clock().timeScale, 0);
  EXPECT_FALSE(window.gsl->isCapture);
  game.Do("tap camera/share\nwait 0.2");
  game.Do("see The picture could not be shared");
  EXPECT_FLOAT_EQ(window.camUI->scale.x, 1);
  EXPECT_EQ(game.runtime().clock().timeScale, 1);
  EXPECT_TRUE(window.captueUI->activeSelf());
  EXPECT_FALSE(window.shareUI->activeSelf());
  EXPECT_FALSE(window.gsl->isCapture);
}

// The picture is lost when its file cannot be written, and when the share sheet refuses it.
TEST(ShareScreen, ToldWhenItFailsAndGivesBackTheControlsAndTheTime) {
  for (const bool writingFails : {true, false}) {
    SCOPED_TRACE(writingFails ? "writing fails" : "sharing fails");
    TestGame game({.settingsJson = std::string(writingFails ? "" : kSharingFails)});
    game.Do(kVillage);
    if (writingFails) {
      // A file where the folder for pictures should be.
      const std::string cache = game.services().folder.File("cache");
      std::filesystem::remove_all(cache);
      ASSERT_TRUE(std::ofstream(cache).good());
    }
    ShareFailsInTheMakerAndTheCamera(game);
    EXPECT_THAT(game.Do("state").Find("pictures")->Dump(), "[]");
  }
}

// A picture kept is told of as done, not as a warning.
TEST(ShareScreen, ToldWhereAPictureWentAsNewsOfSomethingDone) {
  TestGame game;
  game.Do(kVillage);
  game.Do(kIntoMaker);
  game.Do("tap wallpaper/maker/share\nwait 0.2\nsee Pictures");
  EXPECT_EQ(ToastIcon(), Art("ui/done"));
}

// Each opening, the one that comes back from watching too, saves the progress to the cloud.
TEST(CaptureWindow, EveryOpeningUploadsTheProgress) {
  TestGame game;
  game.Do(kVillage);
  const std::string uid = SignInToNewAccount(game);
  Store backend(game.services().folder.File("backend.sqlite"));
  const auto uploadedStars = [&] {
    const std::optional<GameData> record =
        FromJson<GameData>(backend.CloudRecord(uid).value_or(""));
    return record ? record->star : -1;
  };
  int& stars = game.Get<GameSaveLoad>().data.star;

  stars = 41;
  game.Do("tap hud/capture\nwait 0.5");
  EXPECT_EQ(uploadedStars(), 41);
  stars = 42;
  game.Do("tap camera/watch\ntap camera/end-watch\nwait 0.5");
  EXPECT_EQ(uploadedStars(), 42);
}

TEST(CaptureWindow, ClosingFromAShotLetsTheVillageRunAgain) {
  TestGame game;
  game.Do(kVillage);
  game.Do("tap hud/capture\ntap camera/shoot\nwait 0.5");
  EXPECT_EQ(game.runtime().clock().timeScale, 0);
  game.Do("tap camera/close\nwait 0.2");
  EXPECT_EQ(game.runtime().clock().timeScale, 1);
  EXPECT_FALSE(game.Get<CaptureWindow>().gsl->isCapture);
}

}  // namespace
}  // namespace tovalin
