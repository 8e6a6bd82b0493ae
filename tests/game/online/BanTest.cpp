/*
 * Drives the ban check from the backend's database to the screen: a test sets the ban flag
 * straight in the database, starts the server's check and waits in game time for the answer, which
 * shows the notice, loads the cloud record or leaves the main scene as it is. The check depends on
 * a switch in the save and on the signed-in user, so the tests change those between calls. The
 * last two tests need no ban: one loads the notice scene directly, the other builds the mail's
 * text.
 */
#include <gmock/gmock.h>

#include "backend/Store.h"
#include "base/Record.h"
#include "desktop/Services.h"
#include "engine/Scenes.h"
#include "engine/ui/Label.h"
#include "game/foundation/boot/SceneNames.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/foundation/save/TestCheck.h"
#include "game/online/account/BannedUserEmailSend.h"
#include "game/online/account/User.h"
#include "game/online/backend/Server.h"
#include "game/online/cloud/GameDataManager.h"
#include "platform/Preferences.h"
#include "support/OnlineAccount.h"
#include "support/TestGame.h"

namespace tovalin {
namespace {

using testing::HasSubstr;
using testing::Not;

// The main scene over its own backend, signed in to a new account of it, checking for bans.
class BanTest : public testing::Test {
 protected:
  BanTest() {
    uid = SignInToNewAccount(game);
    // The check sends nothing while this switch is off, so each test starts with it on.
    game.Get<GameSaveLoad>().tc->banCheck = true;
  }

  // Opens the running backend's database a second time, so a ban is set without a request from the
  // game.
  Store Admin() { return Store(game.services().folder.File("backend.sqlite")); }
  Server& server() { return *Server::Instance(); }
  std::string Scene() { return game.scene().name(); }

  TestGame game;
  std::string uid;
};

TEST_F(BanTest, ABannedAccountSeesOnlyTheNotice) {
  ASSERT_TRUE(Admin().SetBanned(uid, true));
  server().GetBannedUserCheck();
  game.Wait(0.5);
  ASSERT_EQ(Scene(), kBannedScene);
  const auto& notice = game.Get<BannedUserEmailSend>();
  EXPECT_EQ(notice.texts[0]->text(), "Warning");

  game.Do("tap banned/mail");
  ASSERT_EQ(game.links().opened.size(), 1u);
  const std::string& link = game.links().opened[0];
  EXPECT_THAT(link, HasSubstr("?subject=Report%2F%20Banned%20User&body="));
  EXPECT_THAT(link, HasSubstr("User%20code%20%28Needed%21%21%29%3A" + uid));
  // A mail link does not read a plus as a space, so the spaces must travel as %20.
  EXPECT_THAT(link, Not(HasSubstr("+")));
}

TEST_F(BanTest, NothingIsAskedWithoutTheSwitchOrAnAccount) {
  ASSERT_TRUE(Admin().SetBanned(uid, true));
  game.Get<GameSaveLoad>().tc->banCheck = false;
  server().GetBannedUserCheck();
  game.Get<GameSaveLoad>().tc->banCheck = true;
  User::Instance().mainUser->uid.clear();
  server().GetBannedUserCheck();
  // Counted before any wait, while a request sent by either call would still be under way.
  EXPECT_EQ(game.services().http.underWay(), 0u);
  game.Wait(0.5);
  EXPECT_EQ(Scene(), kMainScene);
}

TEST_F(BanTest, AnAccountThatIsNotBannedOrNoLongerSignedInLoadsItsCloudRecordWhenDue) {
  GameData record = game.Get<GameDataManager>().GetDataForSave();
  // Three more cats than the village has, so a load shows in the count.
  record.catCnt = game.Get<GameSaveLoad>().data.catCnt + 3;
  server().SaveGameData(uid, record);
  game.Wait(0.1);

  server().haveToLoad = false;
  server().GetBannedUserCheck();
  game.Wait(0.5);
  EXPECT_EQ(Server::loaded(), "") << "no load was due";

  // Banned, but another sign-in came meanwhile: the notice is not for it.
  ASSERT_TRUE(Admin().SetBanned(uid, true));
  server().haveToLoad = true;
  server().GetBannedUserCheck();
  // Replaced after the check is started and before game time moves on, so the answer finds another
  // account than the one it was asked for.
  User::Instance().mainUser = User::userLoginData{.uid = "someone else", .email = "Anony"};
  game.Wait(0.5);
  EXPECT_EQ(Scene(), kMainScene);

  ASSERT_TRUE(Admin().SetBanned(uid, false));
  User::Instance().mainUser->uid = uid;
  server().GetBannedUserCheck();
  game.Wait(0.5);
  EXPECT_EQ(Scene(), kMainScene);
  EXPECT_EQ(Server::loaded(), "Loaded");
  EXPECT_EQ(game.Get<GameSaveLoad>().data.catCnt, record.catCnt);
}

TEST(BanNotice, SpeaksTheSavedLanguageElseTheSystemsElseEnglish) {
  struct Case {
    const char* system;
    int saved;  // -1 for none.
    const char* title;
  };
  // A saved 8 wins over the system's "en" and gives the German title; with nothing saved,
  // "zh-Hant" gives the Chinese one and "sv" falls back to English.
  for (const Case& c : {Case{"en", 8, "Warnung"}, Case{"zh-Hant", -1, "警告"},
                        Case{"sv", -1, "Warning"}, Case{"ko", 13, "경고"}}) {
    TestGame game(LaunchOptions{.language = c.system});
    if (c.saved >= 0) {
      game.platform().preferences.SetInt("Language", c.saved);
    } else {
      game.platform().preferences.Delete("Language");
    }
    game.runtime().scenes().Load(kBannedScene);
    game.Wait(0.1);
    const auto& notice = game.Get<BannedUserEmailSend>();
    EXPECT_EQ(notice.texts[0]->text(), c.title) << c.system;
    if (std::string_view(c.system) == "zh-Hant") {
      EXPECT_EQ(notice.texts[1]->text(), "發現了非法使用。如有疑問請通過以下按鈕諮詢。");
    }
  }
}

TEST(BanNotice, TheMailOfAnUnknownPlayerMarksWhatIsMissing) {
  TestGame game(LaunchOptions{.player = "none"});
  User::Instance().mainUser.reset();
  game.platform().preferences.Delete("authID");
  EXPECT_THAT(BannedUserEmailSend::MailBody(),
              HasSubstr("User code (Needed!!):__#_#___\n\n(#_#Anony)"));
  EXPECT_EQ(BannedUserEmailSend::EscapeURL("a b+c"), "a%20b%2Bc");
}

}  // namespace
}  // namespace tovalin
