#pragma once

#include <cstdint>
#include <string>

#include "base/Decimal.h"
#include "base/Fields.h"
#include "base/cloud/Bounds.h"

namespace tovalin {

// An amount of coins: `num` times 1000 to the power `a`.
//
// In normal form nothing is (0, 0), and the mantissa is below 1000 and, above unit 0, at least 1.
// Construction does not normalise. Sums and comparisons are operations of `Money`.
struct LimitVal {
  static constexpr std::uint32_t kMaxUnit = bounds::kMaxUnit;
  static constexpr int kDigitsPerUnit = 3;

  constexpr LimitVal() = default;
  constexpr LimitVal(float mantissa, std::uint32_t unit) : num(mantissa), a(unit) {}
  LimitVal(const Decimal& mantissa, std::uint32_t unit) : num(mantissa.ToFloat()), a(unit) {}

  // What is not positive becomes nothing, and what is too large the largest amount.
  LimitVal Normalized() const;

  // The product, worked out in decimal, in normal form.
  LimitVal Times(const Decimal& factor) const;

  // For use inside a sentence: three rounded decimals and the unit letters, as in "1.500A".
  std::string ToString() const;

  bool operator==(const LimitVal&) const = default;

  float num = 0;
  std::uint32_t a = 0;

  FIELDS(num, a)
};

}  // namespace tovalin
