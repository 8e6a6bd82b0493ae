#include "desktop/standins/PresetStoreUpdates.h"

#include <gtest/gtest.h>

#include "desktop/Installation.h"
#include "desktop/JsonSettings.h"
#include "desktop/standins/Replies.h"
#include "playtest/Peripherals.h"

namespace tovalin {
namespace {

TEST(PresetStoreUpdatesTest, TheSettingsUpdateArrivesLaterInWholeDays) {
  struct Case {
    const char* settings;
    std::optional<UpdateInfo> answer;
  };
  const Case cases[] = {
      {"{}", UpdateInfo{}},
      {R"({"priority": 5, "daysOut": 9})", UpdateInfo{}},
      {R"({"available": true, "priority": 4, "daysOut": 7.9})", UpdateInfo{true, 4, 7}},
      {R"({"available": true, "priority": 2, "daysOut": -1})", UpdateInfo{true, 2, {}}},
      {R"({"available": true, "daysOut": 1e300})", UpdateInfo{true, 0, 1'000'000}},
      {R"({"available": true, "unreachable": true})", std::nullopt},
  };
  for (const Case& c : cases) {
    JsonSettings settings(Installation().SettingsFile());
    settings.Overlay(std::string(R"({"standIns": {"storeUpdate": )") + c.settings + "}}", "test");
    SimulatedClock clock({});
    Replies replies(clock);
    PresetStoreUpdates store(settings, replies);
    int answers = 0;
    std::optional<UpdateInfo> answer;
    store.Check([&](std::optional<UpdateInfo> given) {
      ++answers;
      answer = given;
    });
    replies.Deliver();
    EXPECT_EQ(answers, 0) << "a store takes its time: " << c.settings;
    for (int frame = 0; frame < SimulatedClock::kFramesPerSecond; ++frame) {
      clock.Tick();
      replies.Deliver();
    }
    ASSERT_EQ(answers, 1) << c.settings;
    ASSERT_EQ(answer.has_value(), c.answer.has_value()) << c.settings;
    if (!answer) continue;
    EXPECT_EQ(answer->available, c.answer->available) << c.settings;
    EXPECT_EQ(answer->priority, c.answer->priority) << c.settings;
    EXPECT_EQ(answer->stalenessDays, c.answer->stalenessDays) << c.settings;
  }
}

}  // namespace
}  // namespace tovalin
