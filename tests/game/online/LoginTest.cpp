/*
 * Runs sign-in, resuming, sign-out, deletion and registration against a real backend that outlives
 * the games. A sign-in leaves its token in protected storage, from which the next start on the
 * same data folder resumes the account; the folder's authID and the games player then decide
 * whether an account is linked and whether its cloud record is loaded. Requests finish in game
 * time, so the tests wait before they look at the user store or open the backend's database.
 */
#include "game/online/account/Login.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "backend/BackendServer.h"
#include "backend/Store.h"
#include "engine/Runtime.h"
#include "engine/Scenes.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/online/account/User.h"
#include "game/online/backend/Server.h"
#include "game/online/prompts/ZUVRemoteConfigManager.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "platform/ProtectedStorage.h"
#include "platform/PushMessaging.h"
#include "support/OnlineAccount.h"
#include "support/TestGame.h"

namespace tovalin {
namespace {

// One backend that several data folders sign in to, one after the other.
class LoginSlowTest : public testing::Test {
 protected:
  // Started before a test calls As, which needs the port that the backend listens on.
  LoginSlowTest() { backend.Start(); }

  LaunchOptions As(const std::string& player) {
    return {.backend = "http://127.0.0.1:" + std::to_string(backend.port()), .player = player};
  }

  // Throws when nobody is signed in, so a test that forgot to await the sign-in stops here.
  static std::string Uid() { return User::Instance().mainUser.value().uid; }
  static int Cats(TestGame& game) { return game.Get<GameSaveLoad>().data.catCnt; }

  // Declared before the backend, whose database lies in it, so it is also destroyed after the
  // backend.
  TempFolder files;
  BackendServer backend{{.database = files.File("backend.sqlite")}};
};

TEST_F(LoginSlowTest, AnAnonymousPlayerKeepsTheirAccountFromRunToRun) {
  TestGame game(As("none"));
  int fetches = 0;
  // Added before the sign-in completes, or its fetch would be missed.
  game.Get<ZUVRemoteConfigManager>().onGetRemoteConfigData.Add([&] { ++fetches; });
  AwaitSignIn(game);
  // Asked again while signed in: this must not count as another completed sign-in.
  game.Get<Login>().TryToAuth();
  game.Wait(3);
  EXPECT_EQ(fetches, 1) << "the remote values follow each completed sign-in, and only those";
  const std::string uid = Uid();
  EXPECT_FALSE(uid.empty());
  EXPECT_EQ(game.Get<GameSaveLoad>().data.email, "Anony");
  EXPECT_FALSE(game.platform().protectedStorage.Get(Authentication::kTokenKey).value().empty());
  EXPECT_FALSE(game.platform().preferences.Has("authToken")) << "the token is kept protected";

  game.Restart();
  AwaitSignIn(game);
  EXPECT_EQ(Uid(), uid);
  EXPECT_TRUE(game.Get<Login>().signedIn);

  // Read before the sign-out removes it from the device; the backend is asked about it afterwards.
  const std::string token = game.platform().protectedStorage.Get(Authentication::kTokenKey).value();
  game.Get<Login>().SignOut();
  EXPECT_FALSE(game.Get<Login>().signedIn);
  EXPECT_FALSE(game.platform().protectedStorage.Get(Authentication::kTokenKey));
  EXPECT_EQ(Uid(), uid) << "the user store keeps the account after a sign-out";
  game.Wait(0.5);
  Store kept(files.File("backend.sqlite"));
  EXPECT_FALSE(kept.AccountOf(token)) << "the backend was told, though nobody waits for it";
  EXPECT_TRUE(kept.FindAccount(uid));

  // Deleting is told in the same way, and the account is gone.
  game.Restart();
  AwaitSignIn(game);
  const std::string other = game.platform().protectedStorage.Get(Authentication::kTokenKey).value();
  // The account is found through the token in the backend's own data, so the check does not lean
  // on the user store, which outlasts a sign-out.
  const std::string fresh = kept.AccountOf(other).value();
  game.Get<Login>().UserDelete();
  game.Wait(0.5);
  EXPECT_FALSE(kept.FindAccount(fresh));
}

TEST_F(LoginSlowTest, ARegistrationStoresTheUserAndGoodsRecordsOnceTheBackendHasThem) {
  TestGame game(As("none"));
  AwaitSignIn(game);
  const std::string uid = Uid();
  User& users = User::Instance();
  // A marker that the registration overwrites: while it stands, the answer has not been stored.
  users.mainUser->deviceModel = "before";
  game.Get<Login>().loginDataSave(User::userLoginData::LoginType::anony);
  EXPECT_EQ(users.mainUser->deviceModel, "before") << "not until the backend has it";
  game.Wait(0.5);
  EXPECT_EQ(users.mainUser->uid, uid);
  EXPECT_EQ(users.mainUser->email, "Anony");
  EXPECT_EQ(users.mainUser->loginType, User::userLoginData::LoginType::anony);
  EXPECT_EQ(users.mainUser->deviceType, 3) << "a desktop";
  EXPECT_NE(users.mainUser->createDate, 0u);
  ASSERT_TRUE(users.mainInventory);
  EXPECT_EQ(users.mainInventory->uid, uid);
  EXPECT_EQ(users.mainInventory->coin, 0);

  const std::optional<UserRecord> kept = Store(files.File("backend.sqlite")).User(uid);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->email, "Anony");
  EXPECT_EQ(kept->deviceModel, users.mainUser->deviceModel);

  // With nobody signed in, the registration must leave the stored user as it is.
  game.Get<Login>().SignOut();
  game.Get<Login>().loginDataSave(User::userLoginData::LoginType::anony);
  game.Wait(0.5);
  EXPECT_EQ(users.mainUser->uid, uid) << "nobody to register once signed out";
}

TEST_F(LoginSlowTest, WithoutAStorageForItsTokenTheSignInEndsUntilItIsAskedAgain) {
  TestGame game(As("none"));
  const std::filesystem::path credentials = game.folder.path() + "/credentials";
  std::filesystem::remove(credentials);
  // A directory that is not empty takes the place of the credentials file, so no file can be
  // written or moved there and storing the token fails.
  std::filesystem::create_directories(credentials / "taken");
  // Long enough for a repeated attempt to show up in the journal.
  game.Wait(6);
  EXPECT_FALSE(game.Get<Login>().IsInitialized());
  const std::string events = game.folder.Read("analytics.jsonl");
  const auto signIns = [](const std::string& journal) {
    std::size_t count = 0;
    for (std::size_t at = journal.find("\"login\""); at != std::string::npos;
         at = journal.find("\"login\"", at + 1)) {
      ++count;
    }
    return count;
  };
  EXPECT_EQ(signIns(events), 1u) << "the check is logged, and not tried again";

  std::filesystem::remove_all(credentials);
  // The storage works again, but the sign-in has ended and must be asked for; the journal then
  // holds two.
  game.Get<Login>().TryToAuth();
  AwaitSignIn(game);
  EXPECT_EQ(signIns(game.folder.Read("analytics.jsonl")), 2u);
}

// The push messages are logged with their sender; the device's token never is.
TEST_F(LoginSlowTest, PushMessagesAreLoggedWithoutTheToken) {
  TestGame game(As("none"));
  // The capture has to begin before the calls, and reading it below ends it.
  testing::internal::CaptureStderr();
  game.Get<Login>().OnTokenReceived("token-7f3a9c");
  game.Get<Login>().OnMessageReceived({.from = "village-news"});
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_THAT(log, testing::HasSubstr("Received a new message from: village-news"));
  EXPECT_THAT(log, testing::HasSubstr("registration token"));
  // Looks for a part of the token, so a log that shortened or masked it halfway would fail too.
  EXPECT_THAT(log, testing::Not(testing::HasSubstr("7f3a9c")));
}

// Each row of the sign-in table, on a data folder of its own: whether the progress that the
// player "whiskers" uploaded from another folder is restored there.
TEST_F(LoginSlowTest, TheSituationAtTheStartDecidesWhetherTheCloudRecordIsLoaded) {
  const auto [whiskers, uploaded] = UploadFromAnotherDevice(As("whiskers"), "full.json");
  int fresh = 0;
  {
    TestGame empty(As("none"));
    // The cat count of a new village, read without waiting for a sign-in.
    fresh = Cats(empty);
  }
  // Were the two counts equal, the rows below could not tell a restored village from a new one.
  ASSERT_NE(fresh, uploaded);

  // Signs in for the first time in an empty folder: anonymously, or as `player` after an anonymous
  // run when `anonymousFirst`. Answers the game and the anonymous account's uid, if any.
  const auto start = [&](const std::string& player, bool anonymousFirst) {
    std::string anonymous;
    auto game = std::make_unique<TestGame>(As(anonymousFirst ? "none" : player));
    if (anonymousFirst) {
      AwaitSignIn(*game);
      anonymous = Uid();
      // The data folder stays the same, so the anonymous account's authID is still in it when the
      // player signs in.
      game->Restart();
      game->options.player = player;
      game->Relaunch();
    }
    return std::pair(std::move(game), anonymous);
  };
  const auto loads = [](TestGame& game) { return game.runtime().scenes().loadCount(); };

  {
    SCOPED_TRACE("no games player: anonymous, never loaded");
    auto [game, anonymous] = start("none", false);
    AwaitSignIn(*game);
    EXPECT_NE(Uid(), whiskers);
    EXPECT_EQ(game->Get<GameSaveLoad>().data.email, "Anony");
    EXPECT_EQ(Cats(*game), fresh);
    EXPECT_EQ(Server::loaded(), "");
  }
  {
    SCOPED_TRACE("the player, no authID yet: loaded; the restarted scene signs in at once");
    auto [game, anonymous] = start("whiskers", false);
    // Counted before the sign-in, whose restore loads the scene once more.
    const int before = loads(*game);
    AwaitSignIn(*game);
    EXPECT_EQ(Uid(), whiskers);
    EXPECT_EQ(Cats(*game), uploaded);
    EXPECT_EQ(Server::loaded(), "Loaded");
    EXPECT_TRUE(game->Get<Login>().IsInitialized()) << "with no probe and no second sign-in";
    EXPECT_FALSE(Server::Instance()->haveToLoad);
    // Gives a second sign-in or restore the time to happen, so the count below would catch it.
    game->Wait(5);
    EXPECT_EQ(loads(*game), before + 1) << "one restore, and no second";
  }
  {
    SCOPED_TRACE("the player, authID of the player: the folder's own progress stands");
    auto [game, anonymous] = start("whiskers", false);
    AwaitSignIn(*game);
    // One less than the cloud has, so a load that should not happen would bring the count back to
    // the uploaded one.
    game->Get<GameSaveLoad>().data.catCnt = uploaded - 1;
    game->Restart();
    AwaitSignIn(*game);
    EXPECT_EQ(Uid(), whiskers);
    EXPECT_EQ(Cats(*game), uploaded - 1);
  }
  {
    SCOPED_TRACE("authID Anony, a new player: the anonymous account is linked and kept");
    auto [game, anonymous] = start("tabby", true);
    AwaitSignIn(*game);
    // Linking adds the player to the account that exists, so the uid stays the anonymous one and
    // there is nothing to load.
    EXPECT_EQ(Uid(), anonymous);
    EXPECT_EQ(Cats(*game), fresh);
    EXPECT_EQ(Server::loaded(), "");
  }
  {
    SCOPED_TRACE("authID Anony, a player with an account: the link fails and that is loaded");
    auto [game, anonymous] = start("whiskers", true);
    AwaitSignIn(*game);
    EXPECT_EQ(Uid(), whiskers);
    // The game moves to the player's own account, and the save remembers the uid of the anonymous
    // one it left.
    EXPECT_EQ(game->Get<GameSaveLoad>().data.uidAnony, anonymous);
    EXPECT_EQ(Cats(*game), uploaded);
  }
}

}  // namespace
}  // namespace tovalin
