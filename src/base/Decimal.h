#pragma once

#include <compare>
#include <concepts>
#include <cstdint>

namespace tovalin {

// A base-10 floating number of 28 significant digits, so that 1.1 is exactly 1.1.
class Decimal {
 public:
  constexpr Decimal() = default;
  constexpr Decimal(std::integral auto whole) : coefficient_(whole) {}

  // Rounds to the 7 significant digits that a float stands for. What is not finite becomes zero.
  explicit Decimal(float value);

  // This number times 10 to the `power`; always exact.
  constexpr Decimal Shifted(int power) const {
    Decimal shifted = *this;
    shifted.exponent_ += power;
    return shifted;
  }

  float ToFloat() const;

  // The whole part, cut towards zero and held within the range of the result.
  std::int64_t Truncated() const;

  constexpr Decimal operator-() const {
    Decimal negated = *this;
    negated.coefficient_ = -coefficient_;
    return negated;
  }
  friend Decimal operator+(const Decimal& a, const Decimal& b);
  friend Decimal operator-(const Decimal& a, const Decimal& b) { return a + -b; }
  friend Decimal operator*(const Decimal& a, const Decimal& b);
  // A division by zero gives zero.
  friend Decimal operator/(const Decimal& a, const Decimal& b);

  friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
    return (a - b).coefficient_ <=> 0;
  }
  friend bool operator==(const Decimal& a, const Decimal& b) { return std::is_eq(a <=> b); }

 private:
  __extension__ using Wide = __int128;

  static Decimal Rounded(Wide coefficient, int exponent);

  Wide coefficient_ = 0;
  int exponent_ = 0;
};

// An exact constant of up to 18 digits, such as `1.25_dec`.
consteval Decimal operator""_dec(const char* text) {
  std::int64_t digits = 0;
  int places = 0;
  for (bool fraction = false; *text != '\0'; ++text) {
    if (*text == '.') {
      fraction = true;
    } else {
      digits = digits * 10 + (*text - '0');
      places += fraction ? 1 : 0;
    }
  }
  return Decimal(digits).Shifted(-places);
}

}  // namespace tovalin
