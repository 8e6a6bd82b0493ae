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

}  // namespace
}  // namespace tovalin
