#include <gmock/gmock.h>

#include <cerrno>
#include <cstring>

#include "desktop/Services.h"
#include "game/foundation/save/ZUVBackUpManager.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "platform/UnopenableFile.h"
#include "support/DiskFaults.h"
#include "support/TestGame.h"

namespace tovalin {
namespace {

using testing::HasSubstr;

class BackUp : public testing::Test {
 protected:
  BackUp() { ZUVBackUpManager::SaveData(std::vector{1, 2}, "a", kPath, settings); }

  // What is read, and what that adds to the analytics.
  std::pair<std::vector<int>, std::string> Load() {
    game.folder.Write("analytics.jsonl", "");
    std::vector<int> list{9};
    ZUVBackUpManager::TryGetData(list, "a", kPath, settings);
    return {list, game.folder.Read("analytics.jsonl")};
  }

  static constexpr std::string_view kPath = "/box/list.bytes";
  const std::vector<int> saved{1, 2};
  const FileSettings settings{"password"};
  TestGame game{[](Scene&) {}, {.player = "none"}};
};

TEST_F(BackUp, FallsBackCopyByCopyAndReportsEach) {
  game.folder.Write("box/list.bytes", "damaged");
  EXPECT_THAT(Load(),
              testing::Pair(
                  saved, HasSubstr(R"({"code":1,"uid":"--","type":"Anony","data":"List<int>"})")));
  EXPECT_THAT(Load(), testing::Pair(saved, ""));

  game.platform().saves.Save("a", R"(["no number"])", kPath, settings);
  EXPECT_THAT(Load(),
              testing::Pair(saved, HasSubstr(R"("Success-BackUp","parameters":{"code":2)")));
}

TEST_F(BackUp, ALossIsReportedOnlyPastTheFirstStepsOfTheTutorial) {
  for (const std::string suffix : {"", ".bak", ".bin"})
    game.folder.Remove("box/list.bytes" + suffix);
  game.platform().preferences.SetInt("tutoNum", 1);
  EXPECT_THAT(Load(), testing::Pair(testing::IsEmpty(), ""));
  game.platform().preferences.SetInt("tutoNum", 2);
  EXPECT_THAT(Load().second, HasSubstr(R"("Failure-BackUp","parameters":{"code":-1)"));
}

// A list that is there but cannot be opened is neither taken for a new player's nor written over.
// A sound copy behind it is enough to go on with, unless the one that saves go to cannot be opened.
TEST_F(BackUp, AListThatCannotBeOpenedStopsTheLoadUnlessACopyIsSound) {
  game.platform().preferences.SetInt("tutoNum", 999);
  const std::string file = game.folder.File("box/list.bytes");
  const auto refuse = [&](std::vector<std::string> endings) {
    game.services().disk.refusesReading = [=](const std::string& path) {
      return std::ranges::find(endings, path.substr(file.size())) != endings.end() ? EACCES : 0;
    };
  };
  const auto copies = [&] {
    std::vector<std::string> bytes;
    for (const std::string ending : {"", ".bak", ".bin"})
      bytes.push_back(game.folder.Read("box/list.bytes" + ending));
    return bytes;
  };
  const std::vector<std::string> before = copies();

  refuse({""});
  EXPECT_THAT([&] { Load(); }, testing::ThrowsMessage<UnopenableFile>(
                                   HasSubstr(file + ": " + std::strerror(EACCES))));
  refuse({".bak"});
  game.folder.Write("box/list.bytes", "damaged");
  EXPECT_THAT(Load(), testing::Pair(saved, HasSubstr(R"("code":2)")));
  // A damaged file is no copy to go on with while the others cannot be opened.
  refuse({".bak", ".bin"});
  EXPECT_THROW(Load(), UnopenableFile);
  game.folder.Write("box/list.bytes", before[0]);
  refuse({"", ".bak", ".bin"});
  EXPECT_THAT([&] { Load(); }, testing::ThrowsMessage<UnopenableFile>(
                                   HasSubstr(file + ": " + std::strerror(EACCES))));
  EXPECT_EQ(game.folder.Read("analytics.jsonl"), "");
  game.folder.Remove("box/list.bytes.bin");
  EXPECT_THROW(Load(), UnopenableFile);

  game.services().disk.refusesReading = nullptr;
  EXPECT_EQ(copies(), (std::vector<std::string>{before[0], before[1], ""}));
  EXPECT_THAT(Load(), testing::Pair(saved, ""));
}

// Whichever call of a save fails, the file itself is whole, with no recovery to report, and holds
// the new list if the save said so; and each copy behind it holds the old list or the new.
TEST_F(BackUp, ASaveThatFailsAnywhereReadsBackTheOldListOrTheNew) {
  const std::vector<int> added{1, 2, 3};
  const auto save = [&](const std::vector<int>& list) {
    return ZUVBackUpManager::SaveData(list, "a", kPath, settings);
  };
  FailEachCall(
      game.services().disk, [&] { ASSERT_TRUE(save(saved)); }, [&] { return save(added); },
      [&](bool stored) {
        EXPECT_EQ(Load(), std::pair(stored ? added : saved, std::string()));
        for (const std::string lost : {"", ".bak"}) {
          game.folder.Remove("box/list.bytes");
          game.folder.Remove("box/list.bytes" + lost);
          EXPECT_THAT(Load().first, testing::AnyOf(saved, added)) << "without " << lost;
        }
      });
}

}  // namespace
}  // namespace tovalin
