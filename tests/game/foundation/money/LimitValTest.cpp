/*
 * Checks amounts held as a number and a unit, where one unit step is a factor of a thousand.
 * Literal cases fix how amounts are brought to normal form, compared and written as text, while a
 * fixture table supplies results for the arithmetic. Most cases sit on an edge: the smallest and
 * largest unit, a negative number, or a text buffer that is nearly full.
 */
#include <gtest/gtest.h>
#include "base/Csv.h"
#include "desktop/storage/Disk.h"
#include "game/foundation/money/LimitVal.h"
#include "game/foundation/money/Money.h"
#include "game/foundation/money/NumberToCharArrayExtentions.h"
#include "support/TempFolder.h"

namespace tovalin {
namespace {

using Writer = TextExpanded::NumberToCharArrayExtentions;

TEST(LimitVal, Normalizes) {
  // Going up divides by 1000 (1500 in unit 0 is 1.5 in unit 1), going down multiplies, so 0.0005
  // in unit 2 becomes 500 in unit 0. A fraction in unit 0 stays, negatives become zero, zero drops
  // its unit, and past unit 702 the number stops at 999.999.
  const std::pair<LimitVal, LimitVal> cases[] = {
      {{1500, 0}, {1.5f, 1}},
      {{2.5e9f, 0}, {2.5f, 3}},
      {{0.0005f, 2}, {500, 0}},
      {{0.25f, 0}, {0.25f, 0}},
      {{-3, 4}, {}},
      {{0, 5}, {}},
      {{1000, 702}, {999.999f, 702}},
  };
  for (const auto& [raw, normal] : cases) EXPECT_EQ(raw.Normalized(), normal) << raw.ToString();
}

TEST(LimitVal, AgreesWithAnIndependentDecimalArithmetic) {
  const auto rows = ParseCsv(Disk::Read(TestFilesFolder() + "/fixtures/money-cases.csv").value());
  // A table with nothing but its header would otherwise pass without checking anything.
  ASSERT_GT(rows.size(), 1u);
  for (std::size_t line = 1; line < rows.size(); ++line) {
    SCOPED_TRACE(line + 1);
    // Amount n takes columns 2n and 2n + 1. The first two are the operands; the third, fourth and
    // fifth are the expected results.
    const auto amount = [&row = rows[line]](int n) {
      return LimitVal(std::stof(row[2 * n]), std::stoul(row[2 * n + 1]));
    };
    EXPECT_EQ(Money::LimitValCal(true, amount(0), amount(1)), amount(2));
    EXPECT_EQ(Money::LimitValCal(false, amount(0), amount(1)), amount(3));
    EXPECT_EQ(amount(0).Times(Decimal(amount(1).num)), amount(4));
  }
}

TEST(LimitVal, ComparesByUnitFirst) {
  EXPECT_EQ(Money::CompareLimitVal({1, 3}, {999, 2}), 1);
  EXPECT_EQ(Money::CompareLimitVal({1.5f, 2}, {1.5f, 2}), 0);
  EXPECT_EQ(Money::CompareLimitVal({1.5f, 2}, {1.501f, 2}), -1);
}

TEST(LimitVal, IsCutInALabelAndRoundedInASentence) {
  const struct {
    LimitVal amount;
    std::string_view label, sentence;
  } cases[] = {
      {{80.7f, 0}, "80", "80.700"},          {{0.5f, 0}, "0", "0.500"},
      {{1500, 0}, "1500", "1,500.000"},      {{1.23456f, 1}, "1.234A", "1.235A"},
      {{1.005f, 26}, "1.005Z", "1.005Z"},    {{12.5f, 27}, "12.500AA", "12.500AA"},
      {{-2.5f, 53}, "-2.500BA", "-2.500BA"}, {{999.999f, 702}, "999.999ZZ", "999.999ZZ"},
      {{9.999999f, 1}, "9.999A", "10.000A"}, {{0.99999997f, 1}, "0.999A", "1.000A"},
      {{1.9999999f, 1}, "2.000A", "2.000A"},
  };
  for (const auto& [amount, label, sentence] : cases) {
    std::array<char, 100> text;
    EXPECT_EQ(std::string_view(text.data(),
                               Writer::ToMoneyTextChar(amount.num, text, amount.a, false, "")),
              label);
    EXPECT_EQ(amount.ToString(), sentence);
  }
}

TEST(LimitVal, ALongSuffixIsCutAtAWholeCharacter) {
  // The expected text takes 23 bytes, since each Cyrillic letter needs two; a third letter would
  // need 25.
  std::array<char, 24> text;
  const int length = Writer::ToMoneyTextChar(3.1f, text, 2, true, "секунда");
  EXPECT_EQ(std::string_view(text.data(), length), "<sprite=2> 3.100B /се");
}

}  // namespace
}  // namespace tovalin
