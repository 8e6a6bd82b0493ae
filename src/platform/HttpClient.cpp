/*
 * Percent-encodes text for urls and builds form bodies from it, one escaped field after another.
 */
#include "platform/HttpClient.h"

namespace tovalin {

std::string HttpClient::Escape(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    // Unsigned, so that a byte from 0x80 up gives a valid index into `kHex`. Each byte of a UTF-8
    // character is escaped by itself: C3 A9 becomes "%C3%A9", and a space "%20", not "+".
    const auto byte = static_cast<unsigned char>(c);
    const bool plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                       (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' || byte == '.' ||
                       byte == '~';
    if (plain) {
      escaped += c;
    } else {
      escaped += '%';
      escaped += kHex[byte >> 4];
      escaped += kHex[byte & 15];
    }
  }
  return escaped;
}

std::string HttpClient::Form(const std::vector<std::pair<std::string, std::string>>& fields) {
  std::string form;
  for (const auto& [name, value] : fields) {
    if (!form.empty()) form += '&';
    form += Escape(name);
    form += '=';
    form += Escape(value);
  }
  return form;
}

}  // namespace tovalin
