/*
 * Runs the two developer scenes for ads against the test's own ad service and reads the outcome
 * from the log text on the screen. The settings given to TestGame decide whether loads succeed,
 * fail or find no network. Starting and loading take time, so a test waits after each before it
 * looks at the log.
 */
#include <gmock/gmock.h>

#include "desktop/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/devtools/AdTestViewer.h"
#include "game/devtools/NetworkAdTest.h"
#include "game/online/ads/MediationAdManager.h"
#include "scenes/tools/Tools.h"
#include "support/TestGame.h"

namespace tovalin {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class AdTestViewerTest : public testing::Test {
 protected:
  // The settings go to the game as JSON when it is constructed and so are fixed before the scene
  // opens. Empty settings keep the ad service's normal behaviour.
  explicit AdTestViewerTest(std::string settings = {})
      : game({.scene = kAdTestViewerScene, .settingsJson = std::move(settings)}) {}

  AdTestViewer& viewer() { return game.Get<AdTestViewer>(); }
  std::string Log() { return viewer().logText->text(); }
  // Takes the identifier from the manager, so the expected logs follow whatever units the game is
  // set up with.
  std::string Unit(int slot) { return game.Get<MediationAdManager>().GetAdUnitId(slot); }

  TestGame game;
};

TEST_F(AdTestViewerTest, LoadsNothingBeforeTheServiceHasStarted) {
  viewer().LoadAd(0);
  // Longer than the 1.5 seconds in which the loads further down complete, so an empty log means
  // that no load was begun.
  game.Wait(2);
  EXPECT_EQ(Log(), "");
  EXPECT_EQ(game.services().ads.debuggerShown(), 0);
}

TEST_F(AdTestViewerTest, ReportsALoadNetworkByNetwork) {
  viewer().InitAd();
  game.Wait(1);
  EXPECT_TRUE(viewer().initImg->interactable);
  EXPECT_EQ(game.services().ads.debuggerShown(), 1);
  // Starting opens the network debugger, so the unchanged count of 1 shows that the second call
  // did not start the service again.
  viewer().InitAd();
  game.Wait(1);
  EXPECT_EQ(game.services().ads.debuggerShown(), 1) << "a second start changes nothing";

  viewer().LoadAd(2);
  // The simulated network takes 1000 milliseconds, the latency that the report shows, so 1.5
  // seconds leave room for the load to end.
  game.Wait(1.5);
  // Kept for the second half of the test, where its absence from the log proves that the first
  // report was cleared.
  const std::string unit = Unit(2);
  EXPECT_EQ(Log(), "\n-----\nAD LOADED :: adUnitId: " + unit + "\nAd NetworkName: stand-in/" +
                       unit +
                       "\nAd Rev: 0/prec: exact\nWaterfall latency:1000 millsec"
                       "\nNetwork -> stand-in\n...adLoadState: AdLoaded\n...latency: 1000 millisec"
                       "\n...credentials: placement=" +
                       unit);
  // No load was requested for slot 7, so the ad loaded for slot 2 must not make it ready.
  EXPECT_FALSE(game.Get<MediationAdManager>().IsAdReadyToShow(7));

  viewer().DeleteLog();
  viewer().LoadAd(3);
  game.Wait(1.5);
  EXPECT_THAT(Log(), StartsWith("\n-----\nAD LOADED :: adUnitId: " + Unit(3)));
  EXPECT_THAT(Log(), Not(HasSubstr(unit)));
}

class FailingAdTestViewerTest : public AdTestViewerTest {
 protected:
  // The service still starts under this setting. It is the later load that ends in failure.
  FailingAdTestViewerTest() : AdTestViewerTest(R"({"standIns": {"ads": {"fails": true}}})") {}
};

TEST_F(FailingAdTestViewerTest, ReportsAFailureWithTheNetworksCode) {
  viewer().InitAd();
  game.Wait(1);
  viewer().LoadAd(0);
  game.Wait(1.5);
  // The report has the same layout as a successful one, but the error code stands where the
  // network's name would be.
  EXPECT_THAT(Log(), StartsWith("\n-----\nAD LOADED FAIL:: adUnitId: " + Unit(0) +
                                "\nAd NetworkName: 204\nWaterfall latency:1000 millsec"));
  EXPECT_THAT(Log(), HasSubstr("...adLoadState: FailedToLoad"));
}

TEST(NetworkAdTest, TellsHowTheLoadEnded) {
  // Initialisation succeeds even offline. The missing connection first shows in isValid, and then
  // in the error that replaces "Load Ad!".
  const std::pair<std::string, std::string> cases[] = {
      {"", "Init=True\nad.isValid=True\nLoad Ad!"},
      {R"({"standIns": {"ads": {"offline": true}}})",
       "Init=True\nad.isValid=False\nError:Load Ad:Network Error"},
  };
  for (const auto& [settings, log] : cases) {
    // A new game for each case, so the log starts empty and can be compared as a whole.
    TestGame game({.scene = kNetworkAdTestScene, .settingsJson = settings});
    NetworkAdTest& test = game.Get<NetworkAdTest>();
    test.LoadRewardedVideo();
    game.Wait(1.5);
    EXPECT_EQ(test.logText->text(), log) << settings;
  }
}

}  // namespace
}  // namespace tovalin
