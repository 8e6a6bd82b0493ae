/*
 * Looks up the fields of a request and decodes url-encoded text into such fields. The four lookups
 * share Count and First and differ only in how names are compared: headers in any case, parameters
 * exactly. AddFormFields splits the text and has DecodeUrl decode each part.
 */
#include "backend/ServerMessages.h"

#include <algorithm>
#include <charconv>

namespace tovalin {
namespace {

// Folds only A to Z, so the result does not depend on the locale.
bool SameName(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    const auto lower = [](char c) {
      return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    return lower(x) == lower(y);
  });
}

std::size_t Count(const ServerFields& fields, std::string_view name, auto same) {
  return static_cast<std::size_t>(
      std::ranges::count_if(fields, [&](const auto& field) { return same(field.first, name); }));
}

// The first of several fields with one name wins. The view points into `fields` and lasts only as
// long as they stay unchanged. An absent field and an empty one look alike here; Count tells them
// apart.
std::string_view First(const ServerFields& fields, std::string_view name, auto same) {
  const auto found =
      std::ranges::find_if(fields, [&](const auto& field) { return same(field.first, name); });
  return found == fields.end() ? std::string_view() : std::string_view(found->second);
}

constexpr auto kExactly = [](std::string_view a, std::string_view b) { return a == b; };
constexpr auto kAnyCase = [](std::string_view a, std::string_view b) { return SameName(a, b); };

}  // namespace

std::size_t ServerRequest::HeaderCount(std::string_view name) const {
  return Count(headers, name, kAnyCase);
}
std::string_view ServerRequest::Header(std::string_view name) const {
  return First(headers, name, kAnyCase);
}
std::size_t ServerRequest::ParamCount(std::string_view name) const {
  return Count(params, name, kExactly);
}
std::string_view ServerRequest::Param(std::string_view name) const {
  return First(params, name, kExactly);
}

std::string DecodeUrl(std::string_view text, bool plusIsSpace) {
  std::string decoded;
  decoded.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned char byte = 0;
    if (text[i] == '%' && i + 2 < text.size()) {
      const char* digits = text.data() + i + 1;
      const auto [end, error] = std::from_chars(digits, digits + 2, byte, 16);
      // Both digits must be used up: "%41" becomes "A", while "%4g" stops after one digit and
      // keeps its "%".
      if (error == std::errc() && end == digits + 2) {
        decoded += static_cast<char>(byte);
        i += 2;
        continue;
      }
    }
    // Only a literal "+" turns into a space; "%2B" was decoded above and stays a plus.
    decoded += plusIsSpace && text[i] == '+' ? ' ' : text[i];
  }
  return decoded;
}

void AddFormFields(std::string_view text, ServerFields& fields) {
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('&', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view field = text.substr(start, end - start);
    start = end + 1;
    // Splitting comes before decoding, so "%26" or "%3D" inside a value cannot end it. Only the
    // first "=" divides: "a=1=2" gives "a" the value "1=2".
    const std::size_t equals = field.find('=');
    if (equals == 0 || field.empty()) continue;
    if (equals == std::string_view::npos) {
      fields.emplace_back(DecodeUrl(field, true), std::string());
    } else {
      fields.emplace_back(DecodeUrl(field.substr(0, equals), true),
                          DecodeUrl(field.substr(equals + 1), true));
    }
  }
}

}  // namespace tovalin
