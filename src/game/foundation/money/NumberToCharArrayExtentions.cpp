/*
 * Builds the text of an amount piece by piece in the caller's buffer. Every piece goes through
 * `Put`, which cuts it to the room left and returns its length, and the running total is where the
 * next piece starts. No terminating zero is written, so callers must use the returned length.
 */
#include "game/foundation/money/NumberToCharArrayExtentions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "base/Decimal.h"

namespace tovalin::TextExpanded {
namespace {

constexpr std::string_view kCoinSign = "<sprite=2> ";
constexpr std::uint32_t kLetterCount = 26;

bool ContinuesCharacter(char byte) { return (byte & 0xC0) == 0x80; }

// Copies as many whole UTF-8 characters as fit.
int Put(std::string_view text, std::span<char> output, int start) {
  // `start` must not lie beyond the buffer, or the unsigned subtraction wraps. If the first byte
  // left out continues a character, the cut moves back: a two-byte character with one byte of room
  // is dropped whole.
  std::size_t count = std::min(text.size(), output.size() - start);
  while (count > 0 && count < text.size() && ContinuesCharacter(text[count])) --count;
  return static_cast<int>(text.copy(output.data() + start, count));
}

char Letter(std::uint32_t index) { return static_cast<char>('A' + index); }

}  // namespace

int NumberToCharArrayExtentions::ToMoneyTextChar(float self, std::span<char> output,
                                                 std::uint32_t a, bool withSprite,
                                                 std::string_view sec) {
  int length = withSprite ? Put(kCoinSign, output, 0) : 0;
  length += ToCharsNonAlloc(self, output, /*isDecimal=*/a > 0, length);
  length += ToCharsNonAllocForLimitValA(a, output, length);
  if (!sec.empty()) {
    length += Put(" /", output, length);
    length += Put(sec, output, length);
  }
  return length;
}

int NumberToCharArrayExtentions::ToCharsNonAlloc(float self, std::span<char> output, bool isDecimal,
                                                 int start) {
  // Whole thousandths make the cut exact: 2.5 becomes 2500, which gives "2" and then the digits 5,
  // 0 and 0.
  const std::int64_t thousandths = Decimal(std::abs(self)).Shifted(3).Truncated();
  // Sign, at most 16 digits, point and three decimals make 21 characters, so 32 always suffice.
  std::array<char, 32> text{};
  char* end = text.data();
  // Written apart from the digits, so that -0.5 keeps its sign although its whole part is 0.
  if (self < 0) *end++ = '-';
  end = std::to_chars(end, text.end(), thousandths / 1000).ptr;
  if (isDecimal) {
    *end++ = '.';
    for (const int place : {100, 10, 1}) *end++ = static_cast<char>('0' + thousandths / place % 10);
  }
  return Put({text.data(), end}, output, start);
}

int NumberToCharArrayExtentions::GetDigitsSize(float self, bool isDecimal) {
  std::array<char, 32> scratch{};
  return ToCharsNonAlloc(std::abs(self), scratch, isDecimal, 0);
}

int NumberToCharArrayExtentions::ToCharsNonAllocForLimitValA(std::uint32_t a,
                                                             std::span<char> output, int start) {
  if (a == 0) return 0;
  // Units 1 to 26 give round 0 and one letter; 27 gives round 1 and "AA", 702 gives round 26 and
  // "ZZ". The cap keeps the first letter within the alphabet. In round 0 the first array entry is
  // no letter, and the line after next skips it.
  const std::uint32_t round = std::min((a - 1) / kLetterCount, kLetterCount);
  const std::array letters{Letter(round - 1), Letter((a - 1) % kLetterCount)};
  return Put({letters.begin() + (round == 0 ? 1 : 0), letters.end()}, output, start);
}

}  // namespace tovalin::TextExpanded
