/*
 * Holds a number as a whole coefficient times a power of ten. The operators work in 128-bit
 * integers, whose 38 digits leave ten spare beyond the 28 that are kept, and pass what they work
 * out to Rounded. The operators call one another where one step would not fit.
 */
#include "base/Decimal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace tovalin {
namespace {

__extension__ using Wide = __int128;

constexpr int kPrecision = 28;
constexpr int kWideDigits = 38;  // Any number of this many digits fits a `Wide`.
constexpr int kFloatDigits = 7;

constexpr auto kPowers = [] {
  std::array<Wide, kWideDigits + 1> powers{1};
  for (int i = 1; i <= kWideDigits; ++i) powers[i] = powers[i - 1] * 10;
  return powers;
}();

// The powers of ten that a double holds exactly.
constexpr std::array kExactPowers{1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                  1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Divides for a negative power because 10 is exact in a double and 0.1 is not.
double Shift(double value, int power) {
  const auto places = static_cast<std::size_t>(std::abs(power));
  const double factor = places < kExactPowers.size() ? kExactPowers[places] : std::pow(10, places);
  return power < 0 ? value / factor : value * factor;
}

Wide Abs(Wide value) { return value < 0 ? -value : value; }

// Counts the powers of ten that are not above the value: 1, 10 and 100 for 100, so 3. Zero has 0
// digits.
int DigitCount(Wide value) {
  return static_cast<int>(std::ranges::upper_bound(kPowers, Abs(value)) - kPowers.begin());
}

Wide DropDigits(Wide value, int count) { return count > kWideDigits ? 0 : value / kPowers[count]; }

}  // namespace

Decimal::Decimal(float value) {
  if (value == 0 || !std::isfinite(value)) return;
  // The binary exponent tells the decimal one to within one: log10(2) is about 1233 / 4096.
  exponent_ = (std::ilogb(value) * 1233 >> 12) - (kFloatDigits - 1);
  // The guess can be one too low: 1000 has binary exponent 9, which gives 2 and would leave eight
  // digits, 10000000.
  if (std::abs(Shift(value, -exponent_)) >= kExactPowers[kFloatDigits]) ++exponent_;
  long digits = std::lrint(Shift(value, -exponent_));
  // 1.1 arrives as 1100000 with exponent -6 and leaves as 11 with -1. Zero, which would never end
  // the loop, returned at the top.
  for (; digits % 10 == 0; digits /= 10) ++exponent_;
  coefficient_ = digits;
}

// Halves go to the even neighbour.
Decimal Decimal::Rounded(Wide coefficient, int exponent) {
  Decimal result;
  result.coefficient_ = coefficient;
  result.exponent_ = exponent;
  if (Abs(coefficient) < kPowers[kPrecision]) return result;

  const int excess = DigitCount(coefficient) - kPrecision;
  const Wide rest = Abs(coefficient % kPowers[excess]);
  const Wide half = kPowers[excess] / 2;
  result.coefficient_ /= kPowers[excess];
  result.exponent_ += excess;
  // With one digit too many, an ending of 25 has a rest equal to half and keeps its even 2, while
  // 35 becomes 4.
  if (rest > half || (rest == half && result.coefficient_ % 2 != 0)) {
    result.coefficient_ += coefficient < 0 ? -1 : 1;
  }
  return result;
}

float Decimal::ToFloat() const {
  if (coefficient_ == 0) return 0;
  const auto narrow = static_cast<std::int64_t>(coefficient_);
  const double digits =
      narrow == coefficient_ ? static_cast<double>(narrow) : static_cast<double>(coefficient_);
  constexpr double kLargest = std::numeric_limits<float>::max();
  // Clamped first, since casting a double beyond the range of float is undefined.
  return static_cast<float>(std::clamp(Shift(digits, exponent_), -kLargest, kLargest));
}

std::int64_t Decimal::Truncated() const {
  constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
  if (coefficient_ == 0) return 0;
  // The sum is the count of digits before the decimal point; past 38 the multiplication below
  // could overflow, so the sign alone decides.
  if (DigitCount(coefficient_) + exponent_ > kWideDigits) {
    return coefficient_ < 0 ? -kLargest : kLargest;
  }
  const Wide whole =
      exponent_ < 0 ? DropDigits(coefficient_, -exponent_) : coefficient_ * kPowers[exponent_];
  return static_cast<std::int64_t>(std::clamp<Wide>(whole, -kLargest, kLargest));
}

Decimal operator+(const Decimal& a, const Decimal& b) {
  if (a.coefficient_ == 0) return b;
  if (b.coefficient_ == 0) return a;
  const Decimal& coarse = a.exponent_ >= b.exponent_ ? a : b;
  const Decimal& fine = a.exponent_ >= b.exponent_ ? b : a;
  const int gap = coarse.exponent_ - fine.exponent_;
  // Up to a gap of ten, 28 digits scaled to the finer exponent still fit, so the sum is exact
  // until it is rounded.
  if (gap <= kWideDigits - kPrecision) {
    return Decimal::Rounded(coarse.coefficient_ * kPowers[gap] + fine.coefficient_, fine.exponent_);
  }
  // Digits of `fine` that find no room lie far below the last one that the sum keeps.
  const int room = std::min(gap, kWideDigits - DigitCount(coarse.coefficient_));
  return Decimal::Rounded(
      coarse.coefficient_ * kPowers[room] + DropDigits(fine.coefficient_, gap - room),
      coarse.exponent_ - room);
}

Decimal operator*(const Decimal& a, const Decimal& b) {
  const int exponent = a.exponent_ + b.exponent_;
  if (Wide product; !__builtin_mul_overflow(a.coefficient_, b.coefficient_, &product)) {
    return Decimal::Rounded(product, exponent);
  }
  // Splits b into its last ten digits and the rest. The low product fits, being 28 digits by 10,
  // and the high one may split again: b shrinks from 28 digits to 18 to 8, which fits.
  constexpr int kSplit = kWideDigits - kPrecision;
  const Decimal high = Decimal::Rounded(b.coefficient_ / kPowers[kSplit], b.exponent_ + kSplit);
  return a * high + Decimal::Rounded(a.coefficient_ * (b.coefficient_ % kPowers[kSplit]), exponent);
}

Decimal operator/(const Decimal& a, const Decimal& b) {
  if (b.coefficient_ == 0) return {};
  Wide quotient = a.coefficient_ / b.coefficient_;
  Wide rest = a.coefficient_ % b.coefficient_;
  int exponent = a.exponent_ - b.exponent_;
  // Long division, one digit a turn, until nothing is left or the quotient has 37 digits. 1 / 8
  // goes 0, 1, 12, 125 and ends with exponent -3.
  for (; rest != 0 && Abs(quotient) < kPowers[kWideDigits - 2]; --exponent) {
    quotient = quotient * 10 + rest * 10 / b.coefficient_;
    rest = rest * 10 % b.coefficient_;
  }
  return Decimal::Rounded(quotient, exponent);
}

}  // namespace tovalin
