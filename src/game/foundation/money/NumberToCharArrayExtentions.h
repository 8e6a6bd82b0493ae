#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace tovalin::TextExpanded {

// Writes amounts into a caller's buffer without allocating. Each writer answers how many
// characters it wrote, and leaves out what does not fit.
class NumberToCharArrayExtentions {
 public:
  // The whole text of a money label, such as "<sprite=2> 3.100B /sec".
  static int ToMoneyTextChar(float self, std::span<char> output, std::uint32_t a, bool withSprite,
                             std::string_view sec);

  // The signed number: whole, or with three decimals that are cut, not rounded.
  static int ToCharsNonAlloc(float self, std::span<char> output, bool isDecimal, int start);

  // The length of that number without its sign.
  static int GetDigitsSize(float self, bool isDecimal);

  // Nothing for unit 0, then "A" to "Z" and "AA" to "ZZ".
  static int ToCharsNonAllocForLimitValA(std::uint32_t a, std::span<char> output, int start);
};

}  // namespace tovalin::TextExpanded
