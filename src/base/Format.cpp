/*
 * Numbers are written by significant digits, and patterns are filled in one pass from left to
 * right. A value that has been put in is not scanned again, so braces inside it stay plain text.
 */
#include "base/Format.h"

#include <array>
#include <charconv>
#include <optional>

#include "base/Parse.h"

namespace tovalin {
namespace {

std::string General(double value, int digits) {
  // At 15 digits the longest text, with sign, point and exponent, stays under 32 characters.
  std::array<char, 32> text;
  const auto end =
      std::to_chars(text.begin(), text.end(), value, std::chars_format::general, digits);
  return {text.begin(), end.ptr};
}

// What stands for the placeholder whose braces hold `inside`.
std::optional<std::string> Resolve(std::string_view inside,
                                   std::initializer_list<std::string> values) {
  const std::size_t colon = inside.find(':');
  const auto index = ParseNumber<std::size_t>(inside.substr(0, colon));
  if (!index || *index >= values.size()) return std::nullopt;
  std::string text = values.begin()[*index];
  // The characters after the colon are only counted: "0:00" gives 4 - 1 - 1 = 2, so "7" becomes
  // "07". Longer text is never cut.
  const std::size_t width = colon == std::string_view::npos ? 0 : inside.size() - colon - 1;
  if (text.size() < width) text.insert(0, width - text.size(), '0');
  return text;
}

}  // namespace

std::string ToText(float value) { return General(value, 7); }
std::string ToText(double value) { return General(value, 15); }

std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string> values) {
  std::string text;
  for (std::size_t at = 0; at < pattern.size(); ++at) {
    const std::size_t close = pattern[at] == '{' ? pattern.find('}', at) : std::string_view::npos;
    const auto value = close == std::string_view::npos
                           ? std::nullopt
                           : Resolve(pattern.substr(at + 1, close - at - 1), values);
    if (value) {
      text += *value;
      at = close;
    } else {
      // Only this one character is copied, so in "{{0}" the inner placeholder is still filled.
      text += pattern[at];
    }
  }
  return text;
}

}  // namespace tovalin
