#pragma once

#include <string_view>

namespace tovalin {

// Removes the first character from a text that is not empty. A malformed one reads as U+FFFD.
constexpr char32_t TakeCharacter(std::string_view& utf8) {
  const auto byte = [&utf8] { return static_cast<unsigned char>(utf8.front()); };
  const unsigned lead = byte();
  utf8.remove_prefix(1);
  if (lead < 0x80) return lead;
  if (lead < 0xc0) return U'\ufffd';

  int following = lead < 0xe0 ? 1 : lead < 0xf0 ? 2 : 3;
  char32_t character = lead & (0x3f >> following);
  for (; following > 0; --following, utf8.remove_prefix(1)) {
    if (utf8.empty() || (byte() & 0xc0) != 0x80) return U'\ufffd';
    character = character << 6 | (byte() & 0x3f);
  }
  return character;
}

constexpr int CountCharacters(std::string_view utf8) {
  int count = 0;
  for (; !utf8.empty(); ++count) TakeCharacter(utf8);
  return count;
}

constexpr std::string_view FirstCharacters(std::string_view utf8, int count) {
  std::string_view rest = utf8;
  for (; count > 0 && !rest.empty(); --count) TakeCharacter(rest);
  return utf8.substr(0, utf8.size() - rest.size());
}

}  // namespace tovalin
