#include <gmock/gmock.h>

#include "game/progression/toys/ToyDecoDataManager.h"
#include "platform/Platform.h"
#include "playtest/Arguments.h"
#include "playtest/Progress.h"
#include "playtest/Soundness.h"
#include "support/TestGame.h"

namespace tovalin {
namespace {

using testing::HasSubstr;
using testing::Optional;

using Files = std::map<std::string, std::string>;

// The full village after gems from an ad and a box bought with them, which the files of the wallet
// and of the toys keep without the preferences.
class SoundnessTest : public testing::Test {
 protected:
  SoundnessTest() {
    game.Do("restore fixtures/full.json\ninclude play/steps/pass-title.play");
    before = SavedFiles(game.folder.path());
    game.Do("tap hud/shop\nwait 2\ntap gem-ad\nwait 6\nexpect gems 14790");
    game.Do("drag 270 800 270 200\nwait 1\ntap box\nwait 1\nexpect gems 14590");
    saved = SavedFiles(game.folder.path());
  }

  // Writes the copies of `file` that `files` hold and removes the others.
  void PutBack(const Files& files, std::string_view file) {
    for (const auto& [path, bytes] : saved) {
      if (path.starts_with(file)) game.folder.Remove(path);
    }
    for (const auto& [path, bytes] : files) {
      if (path.starts_with(file)) game.folder.Write(path, bytes);
    }
  }

  TestGame game;
  Files before, saved;  // The files of the progress before the ad and after the box.
};

// What the check holds a start to is what the start then holds, neither more nor less, however the
// copies of a file stand: as the game saved them, damaged, or sound but with what no game holds.
TEST_F(SoundnessTest, ACrashIsHeldToExactlyWhatTheStartReads) {
  const auto unsoundLevels = [this] {
    const SaveFile<std::vector<int>>& file = ToyDecoDataManager::toyFiles.levels;
    game.platform().saves.Save(file.where.key, "[99]", file.where.path,
                               file.where.SettingsFrom(game.platform().settings));
  };
  const struct {
    std::string_view folder;
    std::function<void()> leave;
  } cases[] = {
      {"as saved", [] {}},
      {"toy parts, the file gone and its backup older than its twin",
       [&] {
         game.folder.Remove("tdd/tpl.bytes");
         game.folder.Write("tdd/tpl.bytes.bak", before.at("tdd/tpl.bytes"));
       }},
      {"toy levels, the file sealed with a level beyond any", unsoundLevels},
      {"the ledger of spendings gone, copies and all", [&] { PutBack({}, "jc/jul.bytes"); }},
  };
  for (const auto& [folder, leave] : cases) {
    SCOPED_TRACE(folder);
    for (const auto& [path, bytes] : saved) game.folder.Write(path, bytes);
    leave();
    const Progress stored = Progress::Stored(game);
    game.Crash();
    AwaitSoundStart(game);
    const Progress started = *Progress::Of(game);
    EXPECT_EQ(Shortfall(stored, started), std::nullopt);
    EXPECT_EQ(Shortfall(started, stored), std::nullopt);
  }
}

// Put back to their copies of before, as a write that never reached the disk would leave them, or
// gone, the files lose what the check then names.
TEST_F(SoundnessTest, ALossPlantedInTheFilesIsNamed) {
  const Files none;
  const struct {
    std::vector<std::string_view> files;
    const Files& left;
    std::string_view loss;
  } cases[] = {
      {{"tdd/tpl.bytes", "tdd/dpl.bytes"}, before, "the parts of"},
      {{"jc/jcl.bytes"}, before, "gems fell from 14590 to 14560"},
      {{"cd/collect.bytes"}, none, "the cats of kind 0 fell from"},
  };
  for (const auto& [files, left, loss] : cases) {
    SCOPED_TRACE(loss);
    std::optional<std::string> fault;
    try {
      CrashAndCheck(game, 0, [&] {
        for (const std::string_view file : files) PutBack(left, file);
      });
    } catch (const CommandFailure& failure) {
      fault = failure.what();
    }
    EXPECT_THAT(fault, Optional(HasSubstr(loss)));
  }
}

}  // namespace
}  // namespace tovalin
