#include "game/online/account/Login.h"

#include <gmock/gmock.h>

#include "backend/BackendServer.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/online/account/User.h"
#include "game/online/backend/Server.h"
#include "game/online/cloud/GameDataManager.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "platform/ProtectedStorage.h"
#include "support/TestGame.h"

namespace tovalin {
namespace {

// One backend that several data folders sign in to, one after the other.
class LoginSlowTest : public testing::Test {
 protected:
  LoginSlowTest() { backend.Start(); }

  LaunchOptions As(const std::string& player) {
    return {.backend = "http://127.0.0.1:" + std::to_string(backend.port()), .player = player};
  }

  // Waits for the sign-in, and for the restore that it may start.
  static void SignIn(TestGame& game) {
    for (int i = 0; i < 600 && !game.Get<Login>().IsInitialized(); ++i) game.RunFrame();
    ASSERT_TRUE(game.Get<Login>().IsInitialized());
    game.Wait(1);
  }
  static std::string Uid() { return User::Instance().mainUser.value().uid; }
  static int Cats(TestGame& game) { return game.Get<GameSaveLoad>().data.catCnt; }
  static void Upload(TestGame& game) {
    game.Get<GameDataManager>().SaveDataToServer();
    game.Wait(0.1);
  }

  TempFolder files;
  BackendServer backend{{.database = files.File("backend.sqlite")}};
};

TEST_F(LoginSlowTest, AnAnonymousPlayerKeepsTheirAccountFromRunToRun) {
  TestGame game(As("none"));
  SignIn(game);
  const std::string uid = Uid();
  EXPECT_FALSE(uid.empty());
  EXPECT_EQ(game.Get<GameSaveLoad>().data.email, "Anony");
  EXPECT_FALSE(game.platform().protectedStorage.Get(Authentication::kTokenKey).value().empty());
  EXPECT_FALSE(game.platform().preferences.Has("authToken")) << "the token is kept protected";

  game.Restart();
  SignIn(game);
  EXPECT_EQ(Uid(), uid);
}

TEST_F(LoginSlowTest, APlayersProgressFollowsThemToAnEmptyFolderOnce) {
  int cats = 0;
  std::string uid;
  {
    TestGame first(As("whiskers"));
    SignIn(first);
    uid = Uid();
    first.Do("restore fixtures/full.json");
    SignIn(first);
    cats = Cats(first);
    Upload(first);
  }
  TestGame second(As("whiskers"));
  const int fresh = Cats(second);
  ASSERT_NE(fresh, cats);
  SignIn(second);
  EXPECT_EQ(Uid(), uid);
  EXPECT_EQ(Cats(second), cats) << "the first run in a folder loads the cloud record";
  EXPECT_EQ(Server::loaded(), "Loaded");

  // Once the folder knows the player, its own progress stands.
  second.Get<GameSaveLoad>().data.catCnt = cats - 1;
  second.Restart();
  SignIn(second);
  EXPECT_EQ(Cats(second), cats - 1);
}

TEST_F(LoginSlowTest, AnAnonymousAccountIsLinkedOrGivesWayToThePlayersOwn) {
  {
    TestGame other(As("mittens"));
    SignIn(other);
    other.Do("restore fixtures/full.json");
    SignIn(other);
    Upload(other);
  }
  const auto playAnonymouslyThenAs = [&](const std::string& player, int& catsBefore) {
    auto game = std::make_unique<TestGame>(As("none"));
    SignIn(*game);
    const std::string anonymous = Uid();
    catsBefore = Cats(*game);
    game->Restart();
    game->options.player = player;
    game->Relaunch();
    SignIn(*game);
    return std::pair(std::move(game), anonymous);
  };

  int cats = 0;
  std::string mittens;
  {
    const auto [linked, anonymous] = playAnonymouslyThenAs("tabby", cats);
    EXPECT_EQ(Uid(), anonymous) << "a new player takes the anonymous account";
    EXPECT_EQ(Cats(*linked), cats);
  }
  {
    const auto [game, anonymous] = playAnonymouslyThenAs("mittens", cats);
    EXPECT_NE(Uid(), anonymous);
    EXPECT_EQ(game->Get<GameSaveLoad>().data.uidAnony, anonymous);
    EXPECT_EQ(Cats(*game), 48) << "the player's own account brings its progress";
  }
}

}  // namespace
}  // namespace tovalin
