#pragma once

#include <string_view>

namespace tovalin {

enum class LogLevel { Info, Warning, Error };

// Writes one line to standard error. Control characters in the message, and backslashes, are
// written as escapes such as "\x0a" and "\\".
void WriteLog(LogLevel level, std::string_view message);

}  // namespace tovalin
