#include "desktop/standins/StoreListing.h"

#include <gtest/gtest.h>

#include <limits>

namespace tovalin {
namespace {

TEST(StoreListingTest, AnAnswerIsReadOnlyWhenWholeAndItsNumbersStayInRange) {
  struct Case {
    const char* answer;
    std::optional<UpdateInfo> read;
  };
  constexpr int kMost = std::numeric_limits<int>::max();
  const Case cases[] = {
      {R"({"available": false, "priority": 0, "stalenessDays": -1})", UpdateInfo{}},
      {R"({"available": true, "priority": 4, "stalenessDays": 8.9})", UpdateInfo{true, 4, 8}},
      {R"({"available": true, "priority": 2, "stalenessDays": -1})", UpdateInfo{true, 2, {}}},
      {R"({"available": true, "priority": 1e300, "stalenessDays": 1e300})",
       UpdateInfo{true, kMost, kMost}},
      {R"({"available": true, "priority": -1e300})",
       UpdateInfo{true, std::numeric_limits<int>::min(), {}}},
      {R"({"available": true})", std::nullopt},
      {R"({"available": "yes", "priority": 5})", std::nullopt},
      {R"([true, 5, 9])", std::nullopt},
      {"rubbish", std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<UpdateInfo> read = StoreListing::Read(c.answer);
    ASSERT_EQ(read.has_value(), c.read.has_value()) << c.answer;
    if (!read) continue;
    EXPECT_EQ(read->available, c.read->available) << c.answer;
    EXPECT_EQ(read->priority, c.read->priority) << c.answer;
    EXPECT_EQ(read->stalenessDays, c.read->stalenessDays) << c.answer;
  }
}

}  // namespace
}  // namespace tovalin
