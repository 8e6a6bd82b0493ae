#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace tovalin {

// One JSON value, null by default. An object keeps its keys in order.
struct Json {
  using Array = std::vector<Json>;
  struct Member;
  using Object = std::vector<Member>;

  // None when the text is not JSON, or is nested absurdly deep.
  static std::optional<Json> Parse(std::string_view text);

  // A float as the number of fewest digits that reads back as the same float.
  static Json FromFloat(float number);

  std::string Dump() const;

  bool IsNull() const { return As<std::monostate>() != nullptr; }

  // The value when it is of that kind, else null.
  template <class Kind>
  const Kind* As() const {
    return std::get_if<Kind>(&value);
  }

  // The value of any kind of number.
  std::optional<double> Number() const;

  // The member of an object, or null.
  const Json* Find(std::string_view key) const;

  std::variant<std::monostate, bool, std::int64_t, std::uint64_t, double, std::string, Array,
               Object>
      value;
};

// One key of an object with its value.
struct Json::Member {
  std::string first;
  Json second;
};

}  // namespace tovalin
