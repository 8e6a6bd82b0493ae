#include "game/online/prompts/ZUVUpdateManager.h"

#include <gtest/gtest.h>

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

// The settings of a store that has an update of that priority, out so many days (negative for
// a store that does not tell).
std::string StoreUpdate(int priority, double daysOut = 0) {
  // Builds the settings as JSON text; std::to_string writes 6.5 as 6.500000, which is still a
  // valid number.
  return R"({"standIns": {"storeUpdate": {"available": true, "priority": )" +
         std::to_string(priority) + R"(, "daysOut": )" + std::to_string(daysOut) + "}}}";
}

// The boot scene of a fresh game, before the store is asked.
struct Boot {
  // The options are taken by value and the scene is put in before the game is built from them, so
  // a caller's other settings survive but its scene does not.
  explicit Boot(LaunchOptions options = {})
      : game([&] {
          options.scene = kBootScene;
          return options;
        }()) {}

  // Has to be called before Stopped, while the store has not been asked yet. A negative number
  // puts the stamp in the future.
  void StampChecked(double hoursAgo) {
    game.platform().preferences.SetText(
        ZUVUpdateManager::kStampKey,
        GameSaveLoad::DateTimeToString(game.platform().clock.UtcNow() - TimeSpan::Hours(hoursAgo)));
  }
  // Whether the start stopped at the update alert.
  bool Stopped() {
    // Four seconds are enough for a start that is let through to leave the boot scene, so still
    // being there means the alert holds it. Stamped is meaningful after this wait.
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
  // Priorities 0 and 5 force the update on its first day, while 1 and 3 do not even after 30.
  // Priority 4 depends on age: 6.5 days pass, 7.5 do not, and an unknown age counts as not old
  // enough.
  for (const Case& c : {Case{0, 0, true},
                        {1, 30, false},
                        {3, 30, false},
                        {4, 6.5, false},
                        {4, 7.5, true},
                        {4, -1, false},
                        {5, 0, true}}) {
    Boot boot({.settingsJson = StoreUpdate(c.priority, c.daysOut)});
    EXPECT_EQ(boot.Stopped(), c.forced) << c.priority << " " << c.daysOut;
    EXPECT_FALSE(boot.Stamped()) << "an update is asked about again at the next start";
  }
}

TEST(UpdateSlowTest, NoUpdateLetsTheGameOnAndIsNotAskedAgainForADay) {
  {
    Boot boot;
    EXPECT_FALSE(boot.Stopped());
    EXPECT_TRUE(boot.Stamped());
  }

  // Priority 5 would stop the game whenever the store is asked, so Stopped tells whether it was. A
  // stamp of 23 hours holds the question back, one of 25 does not, and one 48 hours ahead still
  // does.
  for (const auto& [hoursAgo, asked] : {std::pair{23.0, false}, {25.0, true}, {-48.0, false}}) {
    Boot again({.settingsJson = StoreUpdate(5)});
    again.StampChecked(hoursAgo);
    EXPECT_EQ(again.Stopped(), asked) << hoursAgo;
  }
}

TEST(UpdateSlowTest, AStoreThatCannotBeAskedLetsTheGameOnAndIsAskedAgain) {
  Boot boot({.settingsJson = R"({"standIns": {"storeUpdate": {"unreachable": true}}})"});
  EXPECT_FALSE(boot.Stopped());
  // No stamp is left after a failed question, since it would keep an update hidden for a day.
  EXPECT_FALSE(boot.Stamped());
}

TEST(UpdateSlowTest, TheAlertSpeaksTheSystemsLanguageOrEnglish) {
  // A language without texts of its own falls back to English, while the two Chinese scripts are
  // told apart.
  EXPECT_EQ(ZUVAlertWin::UpdateTextsFor("uk").ok, "Update");
  EXPECT_EQ(ZUVAlertWin::UpdateTextsFor("zh").cancel, "游戏结束");
  EXPECT_EQ(ZUVAlertWin::UpdateTextsFor("zh-Hant").cancel, "遊戲結束");

  Boot boot({.settingsJson = StoreUpdate(0), .language = "fr"});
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
