/*
 * Presses the keys V, B and L in a developer build and checks what they do to the interface, the
 * ground and the camera, along with the frame-rate label. The fixture brings the game to the
 * village and past the title before each test. Effects build up over frames, so every key press is
 * followed by a wait. A player's build must not contain the tools at all.
 */
#include <gmock/gmock.h>

#include "engine/Camera.h"
#include "engine/Clock.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Label.h"
#include "game/devtools/FPSViewer.h"
#include "game/devtools/SettingForVideo.h"
#include "support/TestGame.h"

namespace tovalin {
namespace {

constexpr const char* kDeveloperBuild = R"({"switches": {"isTest": true, "tutoTest": false}})";

// The village of a developer build, past its title.
class VideoToolsTest : public testing::Test {
 protected:
  VideoToolsTest() : game({.settingsJson = kDeveloperBuild}) {
    // Waits for the village first, because the steps past the title act on that scene.
    game.Do("until scene \"Scene/Velmaro_NEW\" 30\ninclude play/steps/pass-title.play");
  }

  SettingForVideo& video() { return game.Get<SettingForVideo>(); }
  float Zoom() { return game.scene().camera().size; }

  TestGame game;
};

TEST(VideoTools, AreNotInAPlayersGame) {
  TestGame game;
  game.Do("until scene \"Scene/Velmaro_NEW\" 30");
  // Get throws when the scene has no such component, so the exception stands for its absence.
  EXPECT_THROW(game.Get<SettingForVideo>(), std::logic_error);
  EXPECT_THROW(game.Get<CommonTools::FPSViewer>(), std::logic_error);
}

TEST_F(VideoToolsTest, VHidesTheInterfaceAndShowsItAgain) {
  game.Do("key V\nwait 1");
  EXPECT_TRUE(video().ui->IsIn("Hide"));
  EXPECT_FALSE(video().letterIcon->activeSelf());
  EXPECT_FALSE(video().letterEffectIcon->activeSelf());
  EXPECT_FALSE(video().tutoUI->activeSelf());
  // The level-up buttons are hidden by a scale of 0, so their active state would not tell.
  EXPECT_EQ(video().levelUpBtns->scale.x, 0);
  game.Do("key V\nwait 1");
  EXPECT_TRUE(video().ui->IsIn("Show"));
  EXPECT_TRUE(video().letterIcon->activeSelf());
  EXPECT_TRUE(video().tutoUI->activeSelf());
  EXPECT_EQ(video().levelUpBtns->scale.x, 1);
}

TEST_F(VideoToolsTest, BSwapsTheGround) {
  game.Do("key B\nwait 0.1");
  EXPECT_TRUE(video().background->activeSelf());
  EXPECT_EQ(video().originBG->scale.x, 0);
  game.Do("key B\nwait 0.1");
  EXPECT_FALSE(video().background->activeSelf());
  EXPECT_EQ(video().originBG->scale.x, 1);
}

TEST_F(VideoToolsTest, LZoomsOutPastThePlayersLimitAndStopsAt40) {
  game.scene().camera().size = 34;
  game.Do("key L\nwait 0.5");
  const float once = Zoom();
  EXPECT_GT(once, 34.5f);
  game.Do("key L\nwait 0.5");
  // The first routine still runs when the second starts. If it added 0.8 in its half second, the
  // next must add more than 1.2, where two routines together give about 1.6.
  EXPECT_GT(Zoom() - once, 1.5f * (once - 34)) << "a second routine adds its own steps";
  game.Wait(5);
  EXPECT_GE(Zoom(), 40);
  // The limit is tested between steps, so the last steps may carry the size slightly past 40.
  EXPECT_LT(Zoom(), 40.2f);

  // Already beyond the limit, so the key must neither zoom further nor pull the size back to 40.
  game.scene().camera().size = 41;
  game.Do("key L\nwait 1");
  EXPECT_EQ(Zoom(), 41);
}

TEST_F(VideoToolsTest, ZoomAndFrameRateStandWhileTheGameIsStopped) {
  Label& label = *game.Get<CommonTools::FPSViewer>().text;
  game.Wait(1.1);
  EXPECT_EQ(label.text(), "60 FPS");

  game.scene().camera().size = 30;
  // The wait is short, so the routine is still under way when time is stopped.
  game.Do("key L\nwait 0.2");
  game.runtime().clock().timeScale = 0;
  // Cleared so that any refresh during the standstill would be noticed.
  label.SetText("");
  const float zoom = Zoom();
  game.Wait(2);
  EXPECT_EQ(Zoom(), zoom);
  EXPECT_EQ(label.text(), "");
  game.runtime().clock().timeScale = 1;
  game.Wait(2);
  EXPECT_GT(Zoom(), zoom);
  EXPECT_EQ(label.text(), "60 FPS");
}

}  // namespace
}  // namespace tovalin
