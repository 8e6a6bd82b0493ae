#include "game/online/prompts/ZUVUpdateManager.h"

#include <gtest/gtest.h>

#include "backend/Store.h"
#include "desktop/Services.h"
#include "engine/Object.h"
#include "engine/ui/Label.h"
#include "game/foundation/boot/SceneNames.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/online/prompts/ZUVAlertWin.h"
#include "platform/Preferences.h"
#include "platform/SystemClock.h"
#include "support/TestGame.h"

namespace tovalin {
namespace {

// The boot scene of a fresh game over its own backend, before the store is asked.
struct Boot {
  explicit Boot(LaunchOptions options = {})
      : game([&] {
          options.scene = kBootScene;
          return options;
        }()) {}

  Store Backend() { return Store(game.services().folder.File("backend.sqlite")); }
  void StampChecked(double hoursAgo) {
    game.platform().preferences.SetText(
        ZUVUpdateManager::kStampKey,
        GameSaveLoad::DateTimeToString(game.platform().clock.UtcNow() - TimeSpan::Hours(hoursAgo)));
  }
  // Whether the start stopped at the update alert.
  bool Stopped() {
    game.Wait(4);
    if (game.scene().name() != kBootScene) return false;
    EXPECT_EQ(game.Get<ZUVUpdateManager>().isChecked, 1);
    EXPECT_TRUE(game.Get<ZUVUpdateManager>().alertWin->winImg->IsActive());
    return true;
  }
  bool Stamped() { return game.platform().preferences.Has(ZUVUpdateManager::kStampKey); }

  TestGame game;
};

TEST(UpdateSlowTest, TheStoreForcesAnUpdateByItsPriorityAndAge) {
  struct Case {
    int priority;
    double daysOut;
    bool forced;
  };
  for (const Case& c : {Case{0, 0, true},
                        {1, 30, false},
                        {3, 30, false},
                        {4, 6.5, false},
                        {4, 7.5, true},
                        {5, 0, true}}) {
    Boot boot;
    ASSERT_TRUE(boot.Backend().Publish("9.0", c.priority, c.daysOut));
    EXPECT_EQ(boot.Stopped(), c.forced) << c.priority << " " << c.daysOut;
    EXPECT_FALSE(boot.Stamped()) << "an update is asked about again at the next start";
  }
}

TEST(UpdateSlowTest, AnOlderOrAMissingReleaseLetsTheGameOnAndIsNotAskedAgainForADay) {
  {
    Boot boot;
    ASSERT_TRUE(boot.Backend().Publish("0.9.9", 5));
    ASSERT_TRUE(boot.Backend().Publish("1.0", 5)) << "the installed version, written shorter";
    EXPECT_FALSE(boot.Stopped());
    EXPECT_TRUE(boot.Stamped());
  }

  for (const auto& [hoursAgo, asked] : {std::pair{23.0, false}, {25.0, true}, {-48.0, false}}) {
    Boot again;
    again.StampChecked(hoursAgo);
    ASSERT_TRUE(again.Backend().Publish("1.0.1", 5));
    EXPECT_EQ(again.Stopped(), asked) << hoursAgo;
  }
}

TEST(UpdateSlowTest, AStoreThatCannotBeAskedLetsTheGameOnAndIsAskedAgain) {
  Boot boot({.backend = "http://127.0.0.1:1"});
  EXPECT_FALSE(boot.Stopped());
  EXPECT_FALSE(boot.Stamped());
}

TEST(UpdateSlowTest, TheAlertSpeaksTheSystemsLanguageOrEnglish) {
  EXPECT_EQ(ZUVAlertWin::UpdateTextsFor("uk").ok, "Update");
  EXPECT_EQ(ZUVAlertWin::UpdateTextsFor("zh").cancel, "游戏结束");
  EXPECT_EQ(ZUVAlertWin::UpdateTextsFor("zh-Hant").cancel, "遊戲結束");

  Boot boot({.language = "fr"});
  ASSERT_TRUE(boot.Backend().Publish("2.0", 0));
  ASSERT_TRUE(boot.Stopped());
  EXPECT_EQ(boot.game.Get<ZUVUpdateManager>().alertWin->okBtnText->text(), "Mise à jour");

  boot.game.Do("tap update/store");
  boot.game.Wait(1);
  EXPECT_EQ(boot.game.links().opened.size(), 1u);
  EXPECT_EQ(boot.game.scene().name(), kBootScene) << "the alert stays after the store opens";
  boot.game.Do("tap update/quit");
  EXPECT_TRUE(boot.game.HasQuit());
}

}  // namespace
}  // namespace tovalin
