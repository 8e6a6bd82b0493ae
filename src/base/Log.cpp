#include "base/Log.h"

#include <cstdio>

namespace tovalin {

void WriteLog(LogLevel level, std::string_view message) {
  constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
  std::fprintf(stderr, "%s%.*s\n", kPrefixes[static_cast<int>(level)],
               static_cast<int>(message.size()), message.data());
}

}  // namespace tovalin
