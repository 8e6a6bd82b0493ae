#pragma once

#include <string_view>

namespace tovalin {

enum class LogLevel { Info, Warning, Error };

// Writes one line to standard error.
void WriteLog(LogLevel level, std::string_view message);

}  // namespace tovalin
