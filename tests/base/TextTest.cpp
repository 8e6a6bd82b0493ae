#include <gtest/gtest.h>
#include "base/Csv.h"
#include "base/DateText.h"
#include "base/Format.h"
#include "base/Utf8.h"

namespace tovalin {
namespace {

TEST(Format, FillsThePlaceholdersThatItHasValuesFor) {
  EXPECT_EQ(Format("{1} of {0}, {1}", 2.5f, "one"), "one of 2.5, one");
  EXPECT_EQ(Format("{0:00}:{1:00}", 7, 125), "07:125");
  EXPECT_EQ(Format("{0} {1} {x} {", "{1}"), "{1} {1} {x} {");
}

TEST(Csv, ReadsQuotedCellsAndAnyLineEnding) {
  const std::vector<CsvRow> rows = {{"a", "b,\n\"c\"", ""}, {"", "d"}, {"\""}};
  EXPECT_EQ(ParseCsv("\xEF\xBB\xBF"
                     "a,\"b,\n\"\"c\"\"\",\r\n\n\"\",d\n\"\"\"\""),
            rows);
}

TEST(DateText, HasNoLeadingZerosAndRefusesWhatIsNoDate) {
  const DateTime moment = *DateTime::From({2024, 1, 5, 7, 8, 9});
  EXPECT_EQ(ToDateText(moment), "2024/1/5/7/8/9");
  EXPECT_EQ(ParseDateText("2024/01/5/7/8/9/extra"), moment);
  for (const char* text : {"", "2024/1/5/7/8", "2023/2/29/0/0/0", "2024/1/5/7/8/x"}) {
    EXPECT_FALSE(ParseDateText(text)) << text;
  }
}

TEST(Utf8, WritesEachCharacterInTheBytesThatReadBackAsIt) {
  const struct {
    char32_t character;
    const char* bytes;
  } cases[] = {{U'A', "A"},
               {U'\u00a5', "\xc2\xa5"},
               {U'\uac00', "\xea\xb0\x80"},
               {U'\U0001f431', "\xf0\x9f\x90\xb1"}};
  for (const auto& [character, bytes] : cases) {
    std::string text;
    AppendCharacter(text, character);
    EXPECT_EQ(text, bytes);
    std::string_view rest = text;
    EXPECT_EQ(TakeCharacter(rest), character);
    EXPECT_TRUE(rest.empty());
  }
}

}  // namespace
}  // namespace tovalin
