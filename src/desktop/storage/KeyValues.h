#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace tovalin {

using StoredValue = std::variant<bool, std::int64_t, std::string>;
using KeyValues = std::map<std::string, StoredValue, std::less<>>;

// JSON that carries a checksum of its values.
std::string EncodeKeyValues(const KeyValues& values);

// None when the text is not such JSON or the checksum is wrong.
std::optional<KeyValues> DecodeKeyValues(std::string_view text);

// None when the key is absent or holds another type.
template <class T>
std::optional<T> Lookup(const KeyValues& values, std::string_view key) {
  const auto found = values.find(key);
  if (found == values.end() || !std::holds_alternative<T>(found->second)) return std::nullopt;
  return std::get<T>(found->second);
}

}  // namespace tovalin
