#include <gmock/gmock.h>

#include "playtest/Arguments.h"
#include "playtest/Progress.h"
#include "playtest/Soundness.h"
#include "support/TestGame.h"

namespace tovalin {
namespace {

using testing::HasSubstr;
using testing::Optional;

// What the check of a crash says, with `whileDown` done to the data folder before the start.
std::optional<std::string> FaultOfCrash(TestGame& game, const std::function<void()>& whileDown) {
  try {
    CrashAndCheck(game, 0, whileDown);
  } catch (const CommandFailure& failure) {
    return failure.what();
  }
  return std::nullopt;
}

// Gems from an ad, and a box bought with them, each saved in the files of the wallet and of the
// toys. A crash keeps them, and the check holds the start to what those files held: put back to
// their copies of before, as a write that never reached the disk would leave them, each is a loss
// that the check names.
TEST(SoundnessTest, ACrashIsHeldToWhatTheFilesHeld) {
  TestGame game;
  game.Do("restore fixtures/full.json\ninclude play/steps/pass-title.play");
  const std::map<std::string, std::string> before = SavedFiles(game.folder.path());
  game.Do("tap hud/shop\nwait 2\ntap gem-ad\nwait 6\nexpect gems 14790");
  game.Do("drag 270 800 270 200\nwait 1\ntap box\nwait 1\nexpect gems 14590");

  const auto putBack = [&](std::initializer_list<std::string_view> files) {
    return [&game, &before, files] {
      for (const auto& [path, bytes] : before) {
        for (const std::string_view file : files) {
          if (path.starts_with(file)) game.folder.Write(path, bytes);
        }
      }
    };
  };
  EXPECT_EQ(FaultOfCrash(game, {}), std::nullopt);
  game.Do("expect gems 14590");
  EXPECT_THAT(FaultOfCrash(game, putBack({"tdd/tpl.bytes", "tdd/dpl.bytes"})),
              Optional(HasSubstr("the parts of")));
  EXPECT_THAT(FaultOfCrash(game, putBack({"jc/jcl.bytes"})),
              Optional(HasSubstr("gems fell from 14590 to 14560")));
}

}  // namespace
}  // namespace tovalin
