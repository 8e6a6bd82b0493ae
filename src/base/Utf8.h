#pragma once

#include <string>
#include <string_view>

namespace tovalin {

// Removes the first character from a text that is not empty. A malformed one reads as U+FFFD: a
// stray or cut-off sequence, one longer than its character needs, a surrogate, or a number past
// U+10FFFF.
constexpr char32_t TakeCharacter(std::string_view& utf8) {
  const auto byte = [&utf8] { return static_cast<unsigned char>(utf8.front()); };
  const unsigned lead = byte();
  utf8.remove_prefix(1);
  if (lead < 0x80) return lead;
  if (lead < 0xc0) return U'\ufffd';

  const int length = lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
  char32_t character = lead & (0x7f >> length);
  for (int following = length - 1; following > 0; --following, utf8.remove_prefix(1)) {
    if (utf8.empty() || (byte() & 0xc0) != 0x80) return U'\ufffd';
    character = character << 6 | (byte() & 0x3f);
  }
  constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool surrogate = character >= 0xd800 && character <= 0xdfff;
  if (lead >= 0xf8 || character < kLeast[length] || surrogate || character > 0x10ffff) {
    return U'\ufffd';
  }
  return character;
}

// Adds one character, U+0000 to U+10FFFF, in its UTF-8 bytes.
constexpr void AppendCharacter(std::string& utf8, char32_t character) {
  const auto put = [&utf8](unsigned byte) { utf8 += static_cast<char>(byte); };
  if (character < 0x80) return put(character);
  if (character < 0x800) {
    put(0xc0 | character >> 6);
  } else {
    if (character < 0x10000) {
      put(0xe0 | character >> 12);
    } else {
      put(0xf0 | character >> 18);
      put(0x80 | (character >> 12 & 0x3f));
    }
    put(0x80 | (character >> 6 & 0x3f));
  }
  put(0x80 | (character & 0x3f));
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
