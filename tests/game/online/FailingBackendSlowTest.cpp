#include <gmock/gmock.h>

#include <chrono>

#include "backend/BackendServer.h"
#include "backend/Store.h"
#include "base/Record.h"
#include "base/cloud/GameData.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/online/account/Login.h"
#include "game/online/account/User.h"
#include "game/online/cloud/GameDataManager.h"
#include "support/FailingProxy.h"
#include "support/OnlineAccount.h"
#include "support/TestGame.h"

namespace tovalin {
namespace {

using Fault = FailingProxy::Fault;

constexpr const char* kLoad = "/api1/main/loadGameData";
constexpr const char* kSave = "/api1/main/saveGameData";
constexpr const char* kAccount = "/auth1/account";
constexpr const char* kLink = "/auth1/link";

BackendServer& Started(BackendServer& backend) {
  backend.Start();
  return backend;
}

// Data folders that sign in, one after the other, to one backend that fails for a moment when
// the test says.
class FailingBackendSlowTest : public testing::Test {
 protected:
  LaunchOptions As(const std::string& player) { return {.backend = proxy.url(), .player = player}; }

  static std::string Uid() { return User::Instance().mainUser.value().uid; }
  static int Cats(TestGame& game) { return game.Get<GameSaveLoad>().data.catCnt; }

  // What the backend keeps for `uid`, if anything.
  std::optional<GameData> Kept(const std::string& uid) {
    const std::optional<std::string> json = Store(files.File("backend.sqlite")).CloudRecord(uid);
    return json ? FromJson<GameData>(*json) : std::nullopt;
  }

  TempFolder files;
  BackendServer backend{{.database = files.File("backend.sqlite")}};
  FailingProxy proxy{Started(backend).port()};
};

// The early village of "whiskers" is in the cloud when a second device signs in to the player for
// the first time, straight away or after a guest's run, and its first load fails. The new game that
// the device plays meanwhile never reaches the cloud, and the next start, there or on any device,
// brings the village.
TEST_F(FailingBackendSlowTest, AFailedFirstLoadLeavesTheVillageInTheCloud) {
  const auto [whiskers, village] = UploadFromAnotherDevice(As("whiskers"), "early.json");
  ASSERT_EQ(Kept(whiskers).value().catCnt, village);

  const struct {
    const char* what;
    Fault fault;
    bool guestFirst;
  } kCases[] = {{"503", Fault::Busy, false},
                {"cut after the backend answered", Fault::CutAfter, false},
                {"503, after a guest's run, the link refused", Fault::Busy, true}};
  for (const auto& [what, fault, guestFirst] : kCases) {
    SCOPED_TRACE(what);
    proxy.Fail(kLoad, fault);
    TestGame second(As(guestFirst ? "none" : "whiskers"));
    if (guestFirst) {
      AwaitSignIn(second);
      second.options.player = "whiskers";
      second.Restart();
    }
    AwaitSignIn(second);
    ASSERT_EQ(Uid(), whiskers);
    ASSERT_NE(Cats(second), village) << "a new game";
    // As the tutorial's gift from the mail box does.
    second.Get<GameDataManager>().SaveDataToServer();
    second.Wait(0.5);
    EXPECT_EQ(Kept(whiskers).value().catCnt, village);
    second.Restart();
    AwaitSignIn(second);
    EXPECT_EQ(Cats(second), village) << "the next start loads again";
  }
  TestGame third(As("whiskers"));
  AwaitSignIn(third);
  EXPECT_EQ(Cats(third), village);
}

// A player new to the cloud saves nothing until a load has found that nothing is kept.
TEST_F(FailingBackendSlowTest, ANewPlayerSavesOnceALoadHasFoundNothingInTheCloud) {
  proxy.Fail(kLoad, Fault::Busy);
  TestGame game(As("tabby"));
  AwaitSignIn(game);
  const std::string tabby = Uid();
  game.Get<GameDataManager>().SaveDataToServer();
  game.Wait(1);
  EXPECT_FALSE(Kept(tabby));

  game.Restart();
  AwaitSignIn(game);
  game.Get<GameDataManager>().SaveDataToServer();
  game.Wait(1);
  EXPECT_EQ(proxy.Arrived(kLoad), 2);
  EXPECT_TRUE(Kept(tabby));
}

// Only a token that the backend refuses is let go of: any other failure of the account check at a
// start leaves the guest signed out for the run, and the next start resumes their account.
TEST_F(FailingBackendSlowTest, AGuestKeepsTheirAccountThroughAFailedStart) {
  TestGame game(As("none"));
  AwaitSignIn(game);
  const std::string guest = Uid();
  const struct {
    const char* what;
    Fault fault;
    bool letsGo;
  } kCases[] = {{"503", Fault::Busy, false},
                {"500", Fault::Broken, false},
                {"507", Fault::Full, false},
                {"a cut connection", Fault::CutAfter, false},
                {"401", Fault::Refused, true}};
  for (const auto& [what, fault, letsGo] : kCases) {
    SCOPED_TRACE(what);
    proxy.Fail(kAccount, fault);
    game.Restart();
    if (!letsGo) {
      game.Wait(5);
      EXPECT_FALSE(game.Get<Login>().IsInitialized()) << "the player plays on signed out";
      game.Restart();
    }
    AwaitSignIn(game);
    EXPECT_EQ(Uid() == guest, !letsGo);
  }
}

// A guest who signs in to the games service for the first time, as a player new to the backend,
// keeps their account when its link to the player fails for a moment: the next start links it.
TEST_F(FailingBackendSlowTest, AGuestKeepsTheirAccountThroughAFailedLink) {
  TestGame game(As("none"));
  AwaitSignIn(game);
  const std::string guest = Uid();

  proxy.Fail(kLink, Fault::Busy);
  game.options.player = "tabby";
  game.Restart();
  game.Wait(5);
  EXPECT_FALSE(game.Get<Login>().IsInitialized()) << "the player plays on signed out";
  game.Restart();
  AwaitSignIn(game);
  EXPECT_EQ(proxy.Arrived(kLink), 2);
  EXPECT_EQ(Uid(), guest);
}

// A save held on the way does not land after a newer one: uploads go one at a time, and of those
// made meanwhile only the newest is sent.
TEST_F(FailingBackendSlowTest, ALateSaveDoesNotRollTheCloudBack) {
  TestGame game(As("none"));
  AwaitSignIn(game);
  const std::string guest = Uid();
  const auto upload = [&game](int boxes) {
    game.Get<GameSaveLoad>().data.boxCashCnt = boxes;
    game.Get<GameDataManager>().SaveDataToServer();
  };

  proxy.Fail(kSave, Fault::Held);
  upload(1);
  game.Wait(0.1);
  ASSERT_EQ(proxy.Arrived(kSave), 1);
  upload(2);
  upload(3);
  game.Wait(0.5);
  EXPECT_EQ(proxy.Arrived(kSave), 1) << "none goes while one is under way";

  proxy.Release();
  // The proxy answers on threads of its own, in real time, while a frame takes next to none.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (proxy.Arrived(kSave) < 2 && std::chrono::steady_clock::now() < deadline) game.RunFrame();
  game.Wait(0.5);
  EXPECT_EQ(proxy.Arrived(kSave), 2) << "only the newest of those that waited";
  EXPECT_EQ(Kept(guest).value().boxCashCnt, 3);
}

}  // namespace
}  // namespace tovalin
