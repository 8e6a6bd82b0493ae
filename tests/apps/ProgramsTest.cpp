#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include <httplib.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "base/Format.h"
#include "base/Json.h"
#include "base/Parse.h"
#include "desktop/storage/DataFolder.h"
#include "support/SlowClients.h"
#include "support/TempFolder.h"

namespace tovalin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Runs the built programs through the shell, in a folder of their own.
class ProgramsSlowTest : public testing::Test {
 protected:
  int Run(std::string_view command) {
    const int status =
        std::system(Format("cd '{0}' && PATH='{1}':$PATH && ({2}) </dev/null >out 2>err",
                           folder.path(), ProgramFolder(), command)
                        .c_str());
    out = folder.Read("out");
    err = folder.Read("err");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  TempFolder folder;
  std::string out;
  std::string err;
};

TEST_F(ProgramsSlowTest, BadInputGetsOneClearLineAndAStatus) {
  folder.Write("file", "{ not JSON");
  folder.Write("mistyped.json", R"({"switches": {"isTest": "yes"}})");
  folder.Write("misspelt.json", R"({"standIns": {"sharing": {"fail": true}}})");
  const DataFolder locked(folder.File("locked"));
  std::filesystem::create_directories(folder.File("bare/assets"));
  std::filesystem::create_directories(folder.File("bare/bin"));
  std::filesystem::copy(ProgramFolder() + "/tovalin-playtest", folder.File("bare/bin"));
  std::filesystem::copy(ProgramFolder() + "/../config/", folder.File("bare/config"));
  // Progress where the game finds folders in place of the files and of every copy.
  for (const char* copy :
       {"record/preferences.json", "record/preferences.json.bak", "facilities/dd/ddm.bytes",
        "facilities/dd/ddm.bytes.bak", "facilities/dd/ddm.bytes.bin"}) {
    std::filesystem::create_directories(folder.File(copy));
  }

  const std::pair<const char*, const char*> kCases[] = {
      {"tovalin --fullscreen", "--fullscreen"},
      {"tovalin --data-dir file/data", "cannot use the data folder"},
      {"tovalin --data-dir locked", "in use"},
      {"tovalin --data-dir data --settings nowhere.json", "cannot read the settings"},
      {"env -i $(command -v tovalin) --data-dir data", "cannot open a display"},
      {"tovalin-playtest", "--data-dir"},
      {"tovalin-playtest --data-dir locked", "in use"},
      {"tovalin-playtest --data-dir data --settings file", "not a JSON object"},
      {"tovalin-playtest --data-dir data --settings mistyped.json", "switches.isTest"},
      {"tovalin-playtest --data-dir data --settings misspelt.json", "standIns.sharing.fail"},
      {"tovalin-playtest --data-dir data --scene Moon", "no scene"},
      {"tovalin-playtest --data-dir data --size 540x0", "--size"},
      {"tovalin-playtest --data-dir data --clock 2030-02-30T00:00:00Z", "--clock"},
      {"tovalin-playtest --data-dir data nowhere.play", "cannot read the script"},
      {"tovalin-playtest --data-dir record", "record/preferences.json: Is a directory"},
      {"tovalin-playtest --data-dir facilities --scene Scene/Velmaro_NEW",
       "facilities/dd/ddm.bytes: Is a directory"},
      {"bare/bin/tovalin-playtest --data-dir data", "art/"},
      {"tovalin-backend serve --db file/backend.sqlite", "cannot open the database"},
      {"tovalin-backend add-coupon --db db.sqlite CATS-GIFT-01", "12 letters and digits"},
      {"tovalin-backend add-coupon --db db.sqlite CATS00000001 --gem 5 &&"
       " tovalin-backend add-coupon --db db.sqlite CATS00000001",
       "already"},
      {"tovalin-backend ban --db db.sqlite nobody", "no account nobody"},
      {"tovalin-backend set-value --db db.sqlite catGems 5", "no remote value"},
  };
  for (const auto& [command, reason] : kCases) {
    SCOPED_TRACE(command);
    EXPECT_THAT(Run(command), testing::AnyOf(1, 2));
    EXPECT_THAT(Split(err, '\n'), ElementsAre(HasSubstr(reason), ""));
    EXPECT_EQ(out, "");
  }
}

// So that a game built by one user can be played by another.
TEST(ProgramsTest, WhatTheBuildMakesIsReadableAsItsProgramsAre) {
  using std::filesystem::perms;
  const perms readable = perms::owner_read | perms::group_read | perms::others_read;
  const perms programs =
      std::filesystem::status(ProgramFolder() + "/tovalin-playtest").permissions() & readable;
  int files = 0;
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(ProgramFolder() + "/../generated")) {
    if (!entry.is_regular_file()) continue;
    ++files;
    EXPECT_EQ(entry.status().permissions() & readable, programs) << entry.path();
  }
  EXPECT_GT(files, 0);
}

TEST_F(ProgramsSlowTest, AScriptEndsAtItsFirstFailureWhileStandardInputGoesOn) {
  folder.Write("scripts/steps.play", "wait 0.1\nshot picture.png\n");
  folder.Write("main.play", "# A comment.\n\ninclude scripts/steps.play\ndance\nstate\n");
  const auto ok = StartsWith(R"({"ok":true)");
  const auto failed = StartsWith(R"({"ok":false,"error":)");

  EXPECT_EQ(Run("tovalin-playtest --data-dir data main.play"), 1);
  EXPECT_THAT(Split(out, '\n'), ElementsAre(ok, failed, ""));
  EXPECT_THAT(err, HasSubstr("main.play:4"));
  EXPECT_THAT(folder.Read("scripts/picture.png"), StartsWith("\x89PNG"));

  EXPECT_EQ(Run("cat main.play | tovalin-playtest --data-dir data"), 0);
  EXPECT_THAT(Split(out, '\n'), ElementsAre(ok, failed, ok, ""));
}

TEST_F(ProgramsSlowTest, TheEndOfInputSavesAndAKillDoesNot) {
  const std::string play = " | tovalin-playtest --data-dir data --scene Scene/Velmaro_NEW";
  EXPECT_EQ(Run("printf 'wait 0.1\\nkill\\nstate\\n'" + play), 0);
  EXPECT_EQ(std::ranges::count(out, '\n'), 2);
  EXPECT_THAT(folder.Read("data/preferences.json"), testing::Not(HasSubstr("tutoNum")));
  EXPECT_EQ(Run("echo wait 0.1" + play), 0);
  EXPECT_THAT(folder.Read("data/preferences.json"), HasSubstr("tutoNum"));
}

TEST_F(ProgramsSlowTest, AFullDiskIsReportedAndTheGameGoesOn) {
  const std::string play =
      "echo wait 1 | tovalin-playtest --data-dir data --scene Scene/Velmaro_NEW";
  ASSERT_EQ(Run(play), 0);
  const std::string saved = folder.Read("data/preferences.json");
  Run("(ulimit -f 0; " + play + "; echo status $?) 2>&1 | cat");
  EXPECT_THAT(out, HasSubstr("cannot write"));
  EXPECT_THAT(out, HasSubstr("status 0"));
  EXPECT_EQ(folder.Read("data/preferences.json"), saved);
}

TEST_F(ProgramsSlowTest, TheBackendServesUntilItIsToldToStopAndIsRunFromTheSide) {
  ASSERT_EQ(Run("tovalin-backend serve --db db.sqlite --quiet & echo $! >pid"), 0);
  const pid_t pid = ParseNumber<pid_t>(Split(folder.Read("pid"), '\n')[0]).value_or(0);
  ASSERT_GT(pid, 0);
  const std::unique_ptr<const pid_t, void (*)(const pid_t*)> stopper(
      &pid, [](const pid_t* served) { kill(*served, SIGTERM); });
  std::optional<int> port;
  for (int tries = 0; !port && tries < 100; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    port = ParseNumber<int>(Split(Split(folder.Read("out"), '\n')[0], ':').back());
  }
  ASSERT_TRUE(port) << folder.Read("out");
  httplib::Client client("127.0.0.1", *port);
  const httplib::Result signedIn = client.Post("/auth1/anonymous", "", "text/plain");
  ASSERT_TRUE(signedIn);
  const Json account = Json::Parse(signedIn->body).value_or(Json());
  const std::string uid = *account.Find("uid")->As<std::string>();
  const httplib::Headers bearer = {
      {"Authorization", "Bearer " + *account.Find("token")->As<std::string>()}};
  const auto ask = [&](const char* path, const std::string& form) {
    const httplib::Result result =
        client.Post(Format("/api1/main/{0}", path), bearer, "uid=" + uid + form,
                    "application/x-www-form-urlencoded");
    return result ? result->body : "";
  };

  const std::string db = " --db db.sqlite ";
  EXPECT_EQ(Run("tovalin-backend ban" + db + uid), 0);
  EXPECT_EQ(ask("bannedUser", ""), "true");
  EXPECT_EQ(Run("tovalin-backend unban" + db + uid), 0);
  EXPECT_EQ(ask("bannedUser", ""), "false");
  EXPECT_EQ(Run("tovalin-backend add-coupon" + db + "CATS00000007 --gem 70 --box1 1"), 0);
  EXPECT_THAT(ask("useCoupon", "&tid=CATS00000007"),
              HasSubstr(R"("box1":1,"cash0":0,"cash1":0,"gem":70)"));
  EXPECT_EQ(Run("tovalin-backend set-value" + db + "tutorialGems 650"), 0);
  EXPECT_THAT(client.Get("/config1/values", bearer)->body, HasSubstr(R"("tutorialGems":650)"));

  // Whatever its clients are doing: saying nothing, trickling a request, or sending a long body
  // as fast as they may.
  const SlowClients slow(
      *port, {SlowClients::Kind::Idle, SlowClients::Kind::Headers, SlowClients::Kind::Body}, 4);
  std::jthread uploading([port = *port](const std::stop_token& stopping) {
    RawConnection connection(port);
    connection.Send("PUT /api1/main/saveGameData HTTP/1.1\r\nContent-Length: 1000000\r\n\r\n");
    while (!stopping.stop_requested() && !connection.closed()) {
      connection.Send(std::string(10'000, 'x'));
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  ASSERT_EQ(kill(pid, SIGTERM), 0);
  bool running = true;
  for (int tries = 0; tries < 100 && (running = kill(pid, 0) == 0); ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_FALSE(running) << "it stops when it is terminated";
}

}  // namespace

}  // namespace tovalin
