#pragma once

#include <string_view>

namespace tovalin {

// Whether a JSON text that parses holds nothing more that a request may not: no key given twice in
// one object, and no text, key or value, with U+0000. The game's own reading of JSON takes both, so
// this is the backend's alone.
bool IsStrictJson(std::string_view text);

}  // namespace tovalin
