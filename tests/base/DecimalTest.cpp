#include <gtest/gtest.h>
#include "base/Decimal.h"

namespace tovalin {
namespace {

TEST(Decimal, IsExactWhereBinaryNumbersAreNot) {
  EXPECT_EQ(0.1_dec + 0.2_dec, 0.3_dec);
  EXPECT_EQ(1.1_dec * 1.1_dec - 1.21_dec, 0);
  EXPECT_EQ(Decimal(6) / 3, 2);
  EXPECT_EQ(Decimal(-1) / 8, -0.125_dec);
  EXPECT_LT(-2.5_dec, -2);
}

TEST(Decimal, TakesSevenDigitsOfAFloat) {
  const std::pair<float, Decimal> cases[] = {
      {1.005f, 1.005_dec},
      {0.99999994f, 0.9999999_dec},
      {-999.999f, -999.999_dec},
      {1000.f, 1000},
      {16777216.f, 16777220},
      {12345665.f, 12345660},
      {1.5e-20f, Decimal(15).Shifted(-21)},
      {3e38f, Decimal(3).Shifted(38)},
  };
  for (const auto& [number, exact] : cases) EXPECT_EQ(Decimal(number), exact) << number;
}

TEST(Decimal, KeepsTwentyEightDigits) {
  const Decimal third = Decimal(1) / 3;
  EXPECT_EQ(1 - third * 3, Decimal(1).Shifted(-28));
  EXPECT_EQ((third * third).Shifted(18).Truncated(), 111'111'111'111'111'111);

  const Decimal large = Decimal(1).Shifted(27);
  EXPECT_EQ(large + 1 - large, 1);
  EXPECT_EQ(large + 0.4_dec - large, 0);
  EXPECT_EQ(Decimal(1) + Decimal(1).Shifted(-2000), 1);
}

}  // namespace
}  // namespace tovalin
