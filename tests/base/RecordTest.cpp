#include <gtest/gtest.h>
#include <array>
#include "base/Record.h"

namespace tovalin {
namespace {

struct Basket {
  int count = 3;
  float weight = 0;
  std::vector<bool> ripe;
  std::array<unsigned, 2> size{};
  std::optional<DateTime> picked;

  FIELDS(count, weight, ripe, size, picked)
};

TEST(Record, TravelsByFieldNameAndInOrder) {
  const std::string text =
      R"({"count":-1,"weight":0.1,"ripe":[true,false],"size":[4,5],"picked":"2030/1/2/3/4/5"})";
  EXPECT_EQ(ToJson(FromJson<Basket>(text).value()), text);

  const Basket sparse = FromJson<Basket>(R"({"ripe":null,"picked":"","other":1})").value();
  EXPECT_EQ(sparse.count, 3);
  EXPECT_FALSE(sparse.picked);
}

TEST(Record, RefusesWhatItCannotHold) {
  for (const char* text : {"", "[]", R"({"count":1)", R"({"count":"1"})", R"({"count":1.5})",
                           R"({"count":2147483648})", R"({"weight":1e39})", R"({"size":[1]})",
                           R"({"size":[-1,1]})", R"({"picked":"soon"})"}) {
    EXPECT_FALSE(FromJson<Basket>(text)) << text;
  }
  EXPECT_FALSE(Json::Parse(std::string(100'000, '[') + std::string(100'000, ']')));
}

}  // namespace
}  // namespace tovalin
