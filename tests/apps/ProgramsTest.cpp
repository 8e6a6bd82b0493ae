#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "base/Format.h"
#include "base/Parse.h"
#include "desktop/storage/DataFolder.h"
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
      {"bare/bin/tovalin-playtest --data-dir data", "art/"},
  };
  for (const auto& [command, reason] : kCases) {
    SCOPED_TRACE(command);
    EXPECT_THAT(Run(command), testing::AnyOf(1, 2));
    EXPECT_THAT(Split(err, '\n'), ElementsAre(HasSubstr(reason), ""));
    EXPECT_EQ(out, "");
  }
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
  EXPECT_THAT(folder.Read("data/notifications.jsonl"), testing::Not(HasSubstr("schedule")));
  EXPECT_EQ(Run("echo wait 0.1" + play), 0);
  EXPECT_THAT(folder.Read("data/notifications.jsonl"), HasSubstr("schedule"));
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

}  // namespace

}  // namespace tovalin
