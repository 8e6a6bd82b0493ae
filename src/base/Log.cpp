#include "base/Log.h"

#include <cstdio>
#include <string>

namespace tovalin {
namespace {

// Control characters and the backslash as escapes, so that no message, whatever it quotes, can
// break its line or start another.
std::string OnOneLine(std::string_view message) {
  std::string line;
  line.reserve(message.size());
  for (const char letter : message) {
    const auto byte = static_cast<unsigned char>(letter);
    if (byte == '\\') {
      line += "\\\\";
    } else if (byte < 0x20 || byte == 0x7f) {
      constexpr char kDigits[] = "0123456789abcdef";
      line += "\\x";
      line += kDigits[byte >> 4];
      line += kDigits[byte & 0xf];
    } else {
      line += letter;
    }
  }
  return line;
}

}  // namespace

void WriteLog(LogLevel level, std::string_view message) {
  constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
  const std::string line = OnOneLine(message);
  std::fprintf(stderr, "%s%.*s\n", kPrefixes[static_cast<int>(level)],
               static_cast<int>(line.size()), line.data());
}

}  // namespace tovalin
