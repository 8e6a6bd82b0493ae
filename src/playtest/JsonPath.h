#pragma once

#include <string_view>

#include "base/Json.h"

namespace tovalin {

// The value at a path such as "cats.0.x", or null.
const Json* FindPath(const Json& root, std::string_view path);

// Equality, with numbers within a millionth of each other and an object's keys in any order.
bool Matches(const Json& a, const Json& b);

}  // namespace tovalin
