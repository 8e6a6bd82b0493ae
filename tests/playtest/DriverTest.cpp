/*
 * Checks the script driver that plays the game by text commands: the errors it reports, how it
 * moves the clocks, and how a tap finds its target. Most tests run in a small scene built on the
 * spot, so the results depend on the driver alone, while the ad test needs the real game. Try
 * hands back a command's error as text, and Do runs commands that are expected to work.
 */
#include <gmock/gmock.h>

#include "engine/ui/Box.h"
#include "engine/ui/Button.h"
#include "support/TestGame.h"

namespace tovalin {
namespace {

using testing::HasSubstr;
using testing::Optional;

// For commands that need no objects. The scene still has a camera and a name, which some of the
// errors below quote.
void BuildNothing(Scene&) {}

TEST(DriverTest, ACommandThatCannotBeDoneSaysWhy) {
  TestGame game(BuildNothing);
  // A script that includes itself, for the last case of the table.
  game.folder.Write("loop.play", "include loop.play");
  const std::pair<std::string, const char*> kCases[] = {
      {"dance", "unknown command"},
      {"wait", "missing"},
      {"wait soon", "not a number"},
      {"wait -1", "cannot wait"},
      {"wait 1 2", "unexpected"},
      {"away 1e300", "too large"},
      {"key F13", "unknown key"},
      {"tap hud/nothing", "nothing named"},
      {"expect scene test", "not a JSON value"},
      {"expect camera.size 20.001", "camera.size is 20"},
      {"expect links.0 null", "absent"},
      {"until scene \"another scene\" 0.5", "scene is \"test\""},
      {"shot no/such/folder.png", "cannot write"},
      {"include missing.play", "cannot read"},
      {"include " + game.folder.File("loop.play"), "includes itself"},
  };
  for (const auto& [command, error] : kCases) {
    EXPECT_THAT(game.Try(command), Optional(HasSubstr(error))) << command;
  }
}

TEST(DriverTest, TimeAwayMovesRealTimeAndTheWallClockButNeverGameTime) {
  TestGame game(BuildNothing);
  const Clock& clock = game.runtime().clock();
  const DateTime start = clock.UtcNow();
  // Real time ignores the step back: 100 + 1 = 101. The wall clock follows both: 100 - 30 + 1 =
  // 71. Game time sees only the wait.
  game.Do("away 100\naway -30\nwait 1");
  EXPECT_NEAR(clock.gameTime(), 1, 0.02);
  EXPECT_NEAR(clock.realTime(), 101, 0.02);
  EXPECT_NEAR((clock.UtcNow() - start).TotalSeconds(), 71, 0.02);

  // The 9 seconds of the restart pass on the wall clock, 71 + 9 = 80, while the new run counts
  // from 0.
  game.Do("restart 9\nexpect seconds 0");
  EXPECT_NEAR((game.clock().UtcNow() - start).TotalSeconds(), 80, 0.02);
}

// Leaving the game while an ad covers it is not played, so a script that tries is told so and the
// ad runs on as before.
TEST(DriverTest, GoingAwayWhileAnAdIsUpIsRefused) {
  TestGame game;
  game.Do("restore fixtures/early.json\ninclude play/steps/pass-title.play");
  game.Do("tap hud/shop\nwait 2\ntap gem-ad\nexpect adSecondsLeft 5");
  const DateTime start = game.clock().UtcNow();
  EXPECT_THAT(game.Try("away 600"), Optional(HasSubstr("an ad is up")));
  // Exact equality: a refused command must not move the clock at all.
  EXPECT_EQ(game.clock().UtcNow(), start);
  game.Do("expect adSecondsLeft 5\nwait 5.5\nexpect adSecondsLeft null\naway 600");
  EXPECT_NEAR((game.clock().UtcNow() - start).TotalSeconds(), 605.5, 0.05);
}

TEST(DriverTest, ATapWaitsForItsTargetAndReachesItAcrossTheMargins) {
  std::vector<std::string> clicked;
  const auto build = [&clicked](Scene& scene) {
    Object& hud = scene.canvas().AddChild("hud");
    // "bobcats" comes first and ends in "cats", so a tap that matched mere endings would hit the
    // wrong button.
    for (const auto& [name, x] : {std::pair("bobcats", 200), std::pair("cats", 800)}) {
      Object& object = hud.AddChild(name, Size{x, 300}.AsVec2());
      auto& box = object.Add<Box>();
      box.width = box.height = 120;
      object.Add<Button>().onClick.Add([&clicked, &object] { clicked.push_back(object.name); });
    }
    hud.SetActive(false);
    // The buttons are out of sight for 5 seconds, so the first tap succeeds only by waiting.
    scene.Manager<Component>().After(5, [&hud] { hud.SetActive(true); });
  };
  // This window is wider than the canvas, which is drawn at half size with 230 pixels of margin on
  // each side. "bobcats" at x 200 lands on 230 + 100 = 330, and at y 300 from the bottom on 960 -
  // 150 = 810.
  TestGame game(build, {}, {.size = {1000, 960}});
  game.Do("tap cats\ntap 330 810");
  EXPECT_THAT(clicked, testing::ElementsAre("cats", "bobcats"));
  EXPECT_THAT(game.Do("ui").Dump(),
              HasSubstr(R"({"name":"hud/cats","tag":"","enabled":true,"rect":[600,780,60,60]})"));
}

}  // namespace

}  // namespace tovalin
