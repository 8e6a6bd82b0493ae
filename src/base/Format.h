#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tovalin {

// A value as it reads inside a text. A float shows at most seven significant digits.
std::string ToText(float value);
std::string ToText(double value);
inline std::string ToText(std::string_view text) { return std::string(text); }
std::string ToText(std::integral auto value) { return std::to_string(value); }
auto ToText(const auto& value) -> decltype(value.ToString()) { return value.ToString(); }

std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string> values);

// Puts the values in place of "{0}", "{1}" and so on; "{0:00}" pads with zeros to two places.
// Braces that name no value stay as they are.
std::string Format(std::string_view pattern, const auto&... values) {
  return FillPlaceholders(pattern, {ToText(values)...});
}

}  // namespace tovalin
