#pragma once

#include <cstddef>
#include <string_view>

namespace tovalin {

// The most values, and the deepest nesting, that a request's JSON may hold: many times what any
// cloud record has, and small enough that a parse of it never builds much.
inline constexpr std::size_t kMaxJsonValues = 1 << 14;
inline constexpr int kMaxJsonDepth = 32;

// Whether a text is one JSON value and holds nothing that a request may not: nothing but
// whitespace after the value, no byte-order mark and no U+0000 byte, no key given twice in one
// object, no control character in any text, key or value, and no more than kMaxJsonValues values
// and kMaxJsonDepth levels. It builds nothing of the value, so it goes before the parse that
// does. The game's own reading of JSON takes some of these, so this is the backend's alone.
bool IsStrictJson(std::string_view text);

}  // namespace tovalin
