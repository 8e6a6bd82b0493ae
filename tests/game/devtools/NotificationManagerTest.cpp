#include <gmock/gmock.h>

#include "base/Json.h"
#include "game/devtools/NotificationManager.h"
#include "scenes/tools/NotificationTest.h"
#include "support/TestGame.h"

namespace tovalin {
namespace {

std::string Text(const Json& entry, std::string_view key) {
  const Json* field = entry.Find(key);
  const std::string* text = field ? field->As<std::string>() : nullptr;
  return text ? *text : "";
}

// The requests that reached the device, oldest first.
std::vector<Json> Journal(const TestGame& game) {
  std::vector<Json> lines;
  const std::string text = game.folder.Read("notifications.jsonl");
  for (std::size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1) {
    lines.push_back(Json::Parse(text.substr(at, end - at)).value());
  }
  return lines;
}

TEST(NotificationManager, EachButtonSchedulesItsNotificationOnTheTestChannel) {
  TestGame game({.scene = kNotificationTestScene});
  EXPECT_EQ(Text(Journal(game).front(), "action"), "register");
  EXPECT_EQ(Journal(game).front().Find("importance")->Number(), 3);
  const struct {
    const char* button;
    const char* text;
    const char* largeIcon;
  } cases[] = {
      {"gift", "고양이의 선물 329.123E 코인. 바로 획득 가능!", "push_icon_large_gift"},
      {"sad", "집사야 기다리고 있을께!(1초)", "push_icon_large_sad"},
      {"one-second", "집사야 기다리고 있을께!(1초)", ""},
      {"ten-seconds", "집사야 기다리고 있을께!(10초)", ""},
      {"five-minutes", "집사야 기다리고 있을께!(5분)", ""},
      {"send", "집사야 기다리고 있을께!(0.5 sec)", ""},
  };
  for (const auto& [button, text, largeIcon] : cases) {
    SCOPED_TRACE(button);
    game.Do(std::string("tap ") + button);
    const Json last = Journal(game).back();
    EXPECT_EQ(Text(last, "action"), "schedule");
    EXPECT_EQ(Text(last, "channel"), "channel_id");
    EXPECT_EQ(Text(last, "title"), NotificationManager::kTitle);
    EXPECT_EQ(Text(last, "text"), text);
    EXPECT_EQ(Text(last, "largeIcon"), largeIcon);
    EXPECT_EQ(Text(last, "smallIcon"), "push_icon");
  }
}

TEST(NotificationManager, ComingBackWithdrawsWhatLeavingScheduled) {
  TestGame game({.scene = kNotificationTestScene});
  game.Do("away 5");
  const std::vector<Json> journal = Journal(game);
  ASSERT_GE(journal.size(), 2u);
  EXPECT_EQ(Text(journal[journal.size() - 2], "text"), "집사야 기다리고 있을께!(pause-15)");
  EXPECT_EQ(Text(journal.back(), "action"), "cancelAll");
}

TEST(NotificationManager, TheBackKeyDoesNothingOffThePhone) {
  TestGame game({.scene = kNotificationTestScene});
  const std::size_t before = Journal(game).size();
  game.Do("key back\nwait 0.5");
  EXPECT_EQ(Journal(game).size(), before);
  EXPECT_FALSE(game.HasQuit());
}

}  // namespace
}  // namespace tovalin
