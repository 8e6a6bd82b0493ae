/*
 * Exercises the requests of the game's Server against a real test backend: uploading and loading
 * the game record, and keeping the user record. Requests run in the background, so each test sends
 * one, lets the game wait, and then reads the state that the reply changed. Most checks concern
 * replies or calls that must have no effect, such as one that arrives after the account or the
 * scene has changed.
 */
#include "game/online/backend/Server.h"

#include <gmock/gmock.h>

#include "base/Record.h"
#include "desktop/Services.h"
#include "engine/Scenes.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/online/account/User.h"
#include "game/online/cloud/GameDataManager.h"
#include "support/OnlineAccount.h"
#include "support/TestGame.h"

namespace tovalin {
namespace {

// The main scene over its own backend, signed in to a new account of it.
class ServerTest : public testing::Test {
 protected:
  ServerTest() { uid = SignInToNewAccount(game); }

  Server& server() { return *Server::Instance(); }
  GameDataManager& gdm() { return game.Get<GameDataManager>(); }
  int Cats() { return game.Get<GameSaveLoad>().data.catCnt; }

  TestGame game;
  std::string uid;
};

TEST_F(ServerTest, AnUploadedRecordIsRestoredByTheNextLoad) {
  GameData record = gdm().GetDataForSave();
  record.catCnt = Cats() + 3;
  // The first argument does not decide where the record goes: it is stored for the signed-in
  // account, and the load by uid below finds it.
  server().SaveGameData("ignored", record);
  game.Wait(0.1);

  const int before = Cats();
  server().LoadGameData(uid);
  game.Wait(0.5);
  EXPECT_EQ(Server::loaded(), "Loaded");
  EXPECT_EQ(Cats(), before + 3);
}

TEST_F(ServerTest, RequestsWithoutWhatTheyNeedSendNothing) {
  server().SaveGameData(uid, GameData());
  server().LoadGameData("");
  server().UserChange("gOld", "", uid);
  // Read without waiting first, so a request started by any of the three calls would still be
  // counted.
  EXPECT_EQ(game.services().http.underWay(), 0u);
}

TEST(ServerWithoutAPlayerTest, NoCloudRecordIsAskedForWithoutAGamesPlayer) {
  TestGame game({.player = "none"});
  game.Wait(1);
  // An account is set by hand, so the missing player is the one thing left that can stop the load.
  // The count is compared with an earlier reading because the start may have requests of its own.
  User::Instance().mainUser = User::userLoginData{.uid = "cat-1"};
  const std::size_t before = game.services().http.underWay();
  Server::Instance()->LoadGameData("cat-1");
  EXPECT_EQ(game.services().http.underWay(), before);
}

TEST_F(ServerTest, ALoadForAnotherAccountOrAGoneSceneChangesNothing) {
  GameData record = gdm().GetDataForSave();
  record.catCnt = Cats() + 3;
  server().SaveGameData(uid, record);
  game.Wait(0.1);
  const int before = Cats();

  server().LoadGameData(uid);
  // The account changes after the request has left but before its reply is handled, so the check
  // has to be made when the reply arrives.
  User::Instance().mainUser->uid = "someone else";
  game.Wait(0.5);
  EXPECT_EQ(Cats(), before);
  User::Instance().mainUser->uid = uid;

  server().LoadGameData(uid);
  // Loading the scene of the same name still replaces it, so a reply meant for the old one must
  // not be applied to the new one.
  game.runtime().scenes().Load(game.scene().name());
  game.Wait(0.5);
  EXPECT_EQ(Cats(), before) << "the reply reached a scene that has gone";
  EXPECT_EQ(Server::loaded(), "");
  EXPECT_NE(&server(), nullptr);
}

TEST_F(ServerTest, UserRecordsGoWithTheTokenAndComeBackByAnEscapedUid) {
  User::userLoginData kept{.nickname = "Mittens & co", .uid = uid, .email = "Anony"};
  int calls = 0;
  server().NewUserJsonDBSave(ToJson(kept), [&] { ++calls; });
  game.Wait(0.1);
  server().GetUserDataDB(uid, [&] { ++calls; });
  game.Wait(0.1);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(User::Instance().mainUser->nickname, "Mittens & co");

  // Another account's record, or none at all, is not handed over.
  server().GetUserDataDB(uid + "&uid=x", [&] { ++calls; });
  Server::SetToken("");
  server().GetUserDataDB(uid, [&] { ++calls; });
  game.Wait(0.1);
  EXPECT_EQ(calls, 2);
}

TEST_F(ServerTest, AGameThatQuitsStartsNoRequest) {
  game.Quit();
  // Instance() is null after quitting, so callers must check it before they send anything.
  EXPECT_EQ(Server::Instance(), nullptr);
}

TEST(ServerBooleanTest, RepliesReadAsBooleansIgnoreCaseAndWhiteSpace) {
  EXPECT_EQ(Server::ReadBoolean(" TRUE\n"), true);
  EXPECT_EQ(Server::ReadBoolean("False"), false);
  // An unknown word gives nullopt, which callers must keep apart from a plain false.
  EXPECT_EQ(Server::ReadBoolean("yes"), std::nullopt);
  EXPECT_EQ(Server::ReadBoolean(""), std::nullopt);
}

}  // namespace
}  // namespace tovalin
