#include <gmock/gmock.h>

#include <set>

#include "desktop/UnopenableNotice.h"
#include "game/foundation/text/Language.h"

namespace tovalin {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// A player who started the game from a file manager reads why it stopped in their own language.
TEST(UnopenableNotice, NamesTheFileAndTheReasonInThePlayersLanguage) {
  const UnopenableFile error("/home/cat/.local/share/tovalin/dd/ddm.bytes", "Permission denied");
  std::set<std::string> notices;
  for (int language = 0; language < Language::kCount; ++language) {
    SCOPED_TRACE(Language::Code(language));
    const std::string notice = UnopenableNotice(error, Language::Code(language));
    EXPECT_THAT(notice, AllOf(HasSubstr(error.path()), HasSubstr(error.reason())));
    notices.insert(notice);
  }
  EXPECT_EQ(std::ssize(notices), Language::kCount) << "each language has words of its own";
  EXPECT_EQ(UnopenableNotice(error, "xx"), UnopenableNotice(error, "en"));
}

}  // namespace
}  // namespace tovalin
