/*
 * Runs the developer scenes that talk to the game's backend: a client for user records, its panel,
 * and the tool that changes an account's address. Requests are sent first and answered later, so a
 * test lets time pass before it checks callbacks, answers or the text shown. The access token in
 * Server and the record in User are shared by all clients of the process, so signing in or loading
 * in one place affects the others.
 */
#include <gmock/gmock.h>

#include "base/Json.h"
#include "base/Record.h"
#include "desktop/Services.h"
#include "engine/Object.h"
#include "engine/ui/Label.h"
#include "game/devtools/ChangeUserID.h"
#include "game/devtools/ServerTest.h"
#include "game/devtools/ServerTestPanel.h"
#include "game/online/account/Authentication.h"
#include "game/online/account/User.h"
#include "game/online/backend/Server.h"
#include "platform/ProtectedStorage.h"
#include "scenes/tools/Tools.h"
#include "support/TestGame.h"

namespace tovalin {
namespace {

// Makes an anonymous account on the game's own backend and hands its token to the clients.
std::string SignIn(TestGame& game) {
  // Send only begins the request. The result may be read after Settle has let it finish. A refused
  // or malformed answer is not handled here, since no test could go on without an account.
  const auto call = game.platform().http.Send(
      {.method = HttpRequest::Method::Post,
       .url = game.platform().settings.Text("backend.url") + "/auth1/anonymous"});
  game.services().http.Settle(5);
  const Json account = Json::Parse(call->result.text).value();
  Server::SetToken(*account.Find("token")->As<std::string>());
  return *account.Find("uid")->As<std::string>();
}

TEST(BackendTestClient, TheInstanceIsTheSceneOneUntilItGoes) {
  TestGame game({.scene = kServerTestScene});
  ServerTest* first = ServerTest::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(ServerTest::Instance(), first);
  EXPECT_EQ(first, &game.Get<ServerTest>());

  // The object goes during the next frames rather than at once, hence the short wait. The pointer
  // first must not be used after that.
  first->Destroy();
  game.Wait(0.1);
  EXPECT_EQ(ServerTest::Instance(), nullptr);
}

TEST(BackendTestClient, UserRecordsGoToTheBackendAndComeBackUntilReset) {
  TestGame game({.scene = kServerTestScene});
  const std::string uid = SignIn(game);
  ServerTest& server = *ServerTest::Instance();
  std::vector<std::string> answers;
  // Collects each answer as its path, a space and its text. "chat?test=asd asd" is thus the path
  // "chat?test=asd" with the answer "asd".
  server.onAnswer = [&answers](std::string_view path, const HttpResult& result) {
    answers.push_back(std::string(path) + " " + result.text);
  };

  server.Get();
  server.Post();
  int calls = 0;
  const User::userLoginData kept{.nickname = "Mittens", .uid = uid, .email = "Anony"};
  server.NewUserJsonDBSave(ToJson(kept), [&] { ++calls; });
  server.NewUserInventoryJsonDBSave(ToJson(User::userGoodsData{.uid = uid, .coin = 7}),
                                    [&] { ++calls; });
  // Lets both saves reach the backend before the record is asked for. Two saves and one successful
  // read make the three calls expected below.
  game.Wait(0.2);
  server.GetUserDataDB(uid, [&] { ++calls; });
  game.Wait(0.2);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(User::Instance().mainUser->nickname, "Mittens");
  EXPECT_THAT(answers, testing::IsSupersetOf({"chat?test=asd asd", "chatpost myPostTest"}));

  // After the reset there is no record to hand over, and the one held stays.
  server.TestInit(uid);
  game.Wait(0.2);
  // The callback runs only when a record is found, so the count stays at 3 and the refusal is
  // visible in the last answer alone.
  server.GetUserDataDB(uid, [&] { ++calls; });
  game.Wait(0.2);
  EXPECT_EQ(calls, 3);
  EXPECT_THAT(answers.back(), testing::HasSubstr("no user record"));
}

TEST(BackendTestClient, ThePanelsResetLeavesTheAccountOfAGamePlayedOnTheFolder) {
  TestGame game({.scene = kServerTestScene});
  Authentication players(game.platform());
  const auto call = players.SignInAnonymously();
  // Finish reads the outcome of the call, so the request has to be settled first.
  game.services().http.Settle(5);
  const std::string player = players.Finish(*call).value().uid;
  // Noted before the panel signs in, because that gives the clients the token of another account.
  const std::string token = Server::token();
  ServerTest& server = *ServerTest::Instance();
  server.NewUserJsonDBSave(ToJson(User::userLoginData{.nickname = "Mittens", .uid = player}), {});
  game.Wait(0.2);

  ServerTestPanel& panel = game.Get<ServerTestPanel>();
  panel.SignIn();
  game.Wait(0.5);
  ASSERT_FALSE(panel.uid.empty());
  EXPECT_NE(panel.uid, player);
  // Must clear the panel's own account. The checks that follow look for harm to the player's: the
  // stored token first, then the record on the backend.
  panel.TestInit();
  game.Wait(0.2);
  EXPECT_EQ(game.platform().protectedStorage.Get(Authentication::kTokenKey), token);

  // Goes back to the player's token in order to read the player's record.
  Server::SetToken(token);
  // Without this, a nickname still held from earlier in the process could satisfy the check even
  // if the backend had lost the record.
  User::Instance().mainUser.reset();
  server.GetUserDataDB(player, {});
  game.Wait(0.2);
  ASSERT_TRUE(User::Instance().mainUser);
  EXPECT_EQ(User::Instance().mainUser->nickname, "Mittens");
}

Label& Outcome(TestGame& game) { return *game.Get<ChangeUserID>().text; }

TEST(ChangeUserID, SendsOneRequestAsItOpensAndShowsTheRefusal) {
  TestGame game({.scene = kChangeUserIDScene});
  // Nothing is called here: the scene sends its request by itself as it opens, before anyone has
  // signed in.
  game.Wait(0.5);
  EXPECT_EQ(Outcome(game).text(), "Error") << "the backend refuses a call without a sign-in";
}

TEST(ChangeUserID, TellsWhetherTheAddressMoved) {
  TestGame game({.scene = kChangeUserIDScene});
  // Lets the request made on opening end first, so that its "Error" cannot arrive later and cover
  // the results below.
  game.Wait(0.5);
  const std::string uid = SignIn(game);
  ServerTest& server = *ServerTest::Instance();
  server.NewUserJsonDBSave(ToJson(User::userLoginData{.uid = uid, .email = "Anony"}), {});
  game.Wait(0.2);

  ChangeUserID& change = game.Get<ChangeUserID>();
  change.userChange("Anony", "mittens@tovalin.example", uid);
  game.Wait(0.2);
  // The two Korean texts mean that the change is complete and that it failed. They answer a
  // request the backend has dealt with, whereas "Error" marks a call that was refused or did not
  // get through.
  EXPECT_EQ(Outcome(game).text(), "변경완료");
  // Names "Anony" as the current address again, but the first change has already replaced it, so
  // the backend finds no match.
  change.userChange("Anony", "tom@tovalin.example", uid);
  game.Wait(0.2);
  EXPECT_EQ(Outcome(game).text(), "변경오류") << "the address is no longer the account's";

  change.userChange("", "tom@tovalin.example", uid);
  // Checked at once, without a wait: an empty current address must stop the change before any
  // request is sent.
  EXPECT_EQ(game.services().http.underWay(), 0u);
}

TEST(ChangeUserID, ShowsAnErrorWithoutAConnection) {
  // Points the game at a backend that cannot be reached, so the request made on opening fails
  // without an answer.
  TestGame game({.scene = kChangeUserIDScene, .backend = "http://127.0.0.1:1"});
  game.Wait(1);
  EXPECT_EQ(Outcome(game).text(), "Error");
}

}  // namespace
}  // namespace tovalin
