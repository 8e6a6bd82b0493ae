#pragma once

#include <concepts>

namespace tovalin {

struct ZUVEnumTool {
  // Given a class's constants in their order, sets each that is an int to its place among them.
  static void BuildStaticIntField(auto&... fields) {
    int index = 0;
    const auto number = [&index]<class Field>(Field& field) {
      if constexpr (std::same_as<Field, int>) field = index;
      ++index;
    };
    (number(fields), ...);
  }
};

}  // namespace tovalin
