#pragma once

#include <string>
#include <string_view>

#include "platform/UnopenableFile.h"

namespace tovalin {

// What the windowed game tells a player whose progress it cannot open, in `language` (a code as
// `--language` takes; empty for the user's locale), read from the installed text table. The
// error's own English line when that table cannot be read.
std::string UnopenableNotice(const UnopenableFile& error, std::string_view language);

}  // namespace tovalin
