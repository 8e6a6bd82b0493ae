/*
 * Brings coin amounts into normal form, scales them and writes them as text. Shifts by whole units
 * are done in decimal, where a step of 1000 only moves the point.
 */
#include "game/foundation/money/LimitVal.h"

#include <array>
#include <cmath>

#include "base/Format.h"
#include "game/foundation/money/NumberToCharArrayExtentions.h"

namespace tovalin {
namespace {

constexpr LimitVal kLargest(999.999F, LimitVal::kMaxUnit);

}  // namespace

LimitVal LimitVal::Normalized() const {
  // Written as a negation so that NaN, which fails every comparison, also becomes nothing.
  if (!(num > 0)) return {};
  LimitVal value = *this;
  // 1500 in unit 0 becomes 1.5 in unit 1. The loop may go one unit past `kMaxUnit`, which is how
  // the last line recognises an amount that is too large.
  while (value.num >= 1000 && value.a <= kMaxUnit) {
    value = {Decimal(value.num).Shifted(-kDigitsPerUnit), value.a + 1};
  }
  // The other way round, 0.25 in unit 2 becomes 250 in unit 1. Unit 0 may keep a mantissa below 1.
  while (value.a > 0 && value.num < 1 && Decimal(value.num) < 1) {
    value = {Decimal(value.num).Shifted(kDigitsPerUnit), value.a - 1};
  }
  return value.a > kMaxUnit ? kLargest : value;
}

LimitVal LimitVal::Times(const Decimal& factor) const {
  return LimitVal(Decimal(num) * factor, a).Normalized();
}

std::string LimitVal::ToString() const {
  // Rounds half up on the absolute value; the sign is put in front at the end. 1234.5678 gives
  // 1234568 thousandths, hence "1,234.568".
  const std::int64_t thousandths = (Decimal(std::abs(num)).Shifted(3) + 0.5_dec).Truncated();
  std::string whole = ToText(thousandths / 1000);
  for (auto group = std::ssize(whole) - 3; group > 0; group -= 3) whole.insert(group, ",");

  std::array<char, 2> letters{};
  const int count =
      TextExpanded::NumberToCharArrayExtentions::ToCharsNonAllocForLimitValA(a, letters, 0);
  return Format("{0}{1}.{2:000}{3}", num < 0 ? "-" : "", whole, thousandths % 1000,
                std::string_view(letters.data(), count));
}

}  // namespace tovalin
