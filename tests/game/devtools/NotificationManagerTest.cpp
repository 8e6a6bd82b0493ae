/*
 * Taps the buttons of the notification test scene and checks what was asked of the device.
 * Requests are not seen directly: they are appended to notifications.jsonl in the game's folder,
 * Journal reads that file back as JSON, and the tests look at its newest entries. ExpectFiresIn
 * compares a journalled fire time with the game's own clock, so it has to be called soon after the
 * request. The last two tests cover leaving and returning to the game, and the back key.
 */
#include <gmock/gmock.h>

#include <cstdio>

#include "base/Color.h"
#include "base/DateTime.h"
#include "base/Json.h"
#include "game/devtools/NotificationManager.h"
#include "scenes/tools/NotificationTest.h"
#include "support/TestGame.h"

namespace tovalin {
namespace {

// A missing field and one that is not a string both come back as "", so a comparison with ""
// cannot tell them from an empty text.
std::string Text(const Json& entry, std::string_view key) {
  const Json* field = entry.Find(key);
  const std::string* text = field ? field->As<std::string>() : nullptr;
  return text ? *text : "";
}

// The requests that reached the device, oldest first.
std::vector<Json> Journal(const TestGame& game) {
  std::vector<Json> lines;
  const std::string text = game.folder.Read("notifications.jsonl");
  // Each request ends in a newline. Text after the last newline is left out.
  for (std::size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1) {
    lines.push_back(Json::Parse(text.substr(at, end - at)).value());
  }
  return lines;
}

// Channels run from 0 to 1, so a byte is divided by 255: 200 becomes about 0.784. The f matters,
// as the integer division 200 / 255 would give 0.
constexpr Color kOwnColour{1, 200.f / 255, 101.f / 255, 1};
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr Color kAmber{1, 201.f / 255, 64.f / 255, 1};
constexpr Color kYellow{1, 235.f / 255, 4.f / 255, 1};

// Checks that a scheduled notification fires `seconds` from now in the device's local time, which
// the journal tells to the whole second, and is tinted `accent`.
void ExpectFiresIn(TestGame& game, const Json& entry, double seconds, Color accent) {
  CivilTime fire;
  // All six numbers must be read, or the time below would be built from defaults. A failed
  // assertion leaves only this helper, and the calling test goes on.
  ASSERT_EQ(std::sscanf(Text(entry, "fireTime").c_str(), "%d-%d-%dT%d:%d:%d", &fire.year,
                        &fire.month, &fire.day, &fire.hour, &fire.minute, &fire.second),
            6);
  const double ahead = (*DateTime::From(fire) - game.clock().LocalNow()).TotalSeconds();
  // Cutting the fire time to the whole second can lose almost 1 s, and the frames since the tap
  // take a little more, hence 1.1. A ten-second notification may lie 8.9 to 10 s ahead, and the
  // half-second one may even seem up to 0.6 s past.
  EXPECT_GT(ahead, seconds - 1.1);
  // Both effects only shorten the distance, so the upper bound needs no slack.
  EXPECT_LE(ahead, seconds);
  const Json::Array* tint = entry.Find("accent")->As<Json::Array>();
  ASSERT_NE(tint, nullptr);
  ASSERT_EQ(tint->size(), 4u);
  const float expected[] = {accent.r, accent.g, accent.b, accent.a};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(*(*tint)[i].Number(), expected[i], 1e-6) << i;
}

TEST(NotificationManager, EachButtonSchedulesItsNotificationOnTheTestChannel) {
  TestGame game({.scene = kNotificationTestScene});
  // The channel is registered before anything is scheduled, so it is the oldest entry in the
  // journal.
  EXPECT_EQ(Text(Journal(game).front(), "action"), "register");
  EXPECT_EQ(Journal(game).front().Find("importance")->Number(), 3);
  const struct {
    const char* button;
    const char* text;
    const char* largeIcon;
    double seconds;
    Color accent;
  } cases[] = {
      {"gift", "고양이의 선물 329.123E 코인. 바로 획득 가능!", "push_icon_large_gift", 1,
       kOwnColour},
      {"sad", "집사야 기다리고 있을께!(1초)", "push_icon_large_sad", 1, kOwnColour},
      {"one-second", "집사야 기다리고 있을께!(1초)", "", 1, kGrey},
      {"ten-seconds", "집사야 기다리고 있을께!(10초)", "", 10, kAmber},
      {"five-minutes", "집사야 기다리고 있을께!(5분)", "", 300, kAmber},
      {"send", "집사야 기다리고 있을께!(0.5 sec)", "", 0.5, kAmber},
  };
  for (const auto& [button, text, largeIcon, seconds, accent] : cases) {
    SCOPED_TRACE(button);
    game.Do(std::string("tap ") + button);
    // Journal builds a new list on each call, so the entry is copied out before that list is gone.
    // The newest entry is the one this tap caused.
    const Json last = Journal(game).back();
    EXPECT_EQ(Text(last, "action"), "schedule");
    EXPECT_EQ(Text(last, "channel"), "channel_id");
    EXPECT_EQ(Text(last, "title"), NotificationManager::kTitle);
    EXPECT_EQ(Text(last, "text"), text);
    EXPECT_EQ(Text(last, "largeIcon"), largeIcon);
    EXPECT_EQ(Text(last, "smallIcon"), "push_icon");
    ExpectFiresIn(game, last, seconds, accent);
  }
}

TEST(NotificationManager, ComingBackWithdrawsWhatLeavingScheduled) {
  TestGame game({.scene = kNotificationTestScene});
  game.Do("away 5");
  const std::vector<Json> journal = Journal(game);
  // Keeps size() - 2 below from wrapping round to a huge index.
  ASSERT_GE(journal.size(), 2u);
  // Coming back adds the cancellation last, which puts the notification scheduled on leaving just
  // before it.
  EXPECT_EQ(Text(journal[journal.size() - 2], "text"), "집사야 기다리고 있을께!(pause-15)");
  // Scheduled 15 s ahead on leaving, 5 s ago.
  ExpectFiresIn(game, journal[journal.size() - 2], 10, kYellow);
  EXPECT_EQ(Text(journal.back(), "action"), "cancelAll");
}

TEST(NotificationManager, TheBackKeyDoesNothingOffThePhone) {
  TestGame game({.scene = kNotificationTestScene});
  // The registration is already in the journal, so the count is compared with itself and not with
  // zero.
  const std::size_t before = Journal(game).size();
  // The wait gives a late reaction to the key time to show.
  game.Do("key back\nwait 0.5");
  EXPECT_EQ(Journal(game).size(), before);
  EXPECT_FALSE(game.HasQuit());
}

}  // namespace
}  // namespace tovalin
