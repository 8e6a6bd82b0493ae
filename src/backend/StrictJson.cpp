#include "backend/StrictJson.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace tovalin {
namespace {

using Document = nlohmann::json;

constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";

// Follows the parse, and stops it at the first thing that is refused.
class Checker : public nlohmann::json_sax<Document> {
 public:
  bool null() override { return Count(); }
  bool boolean(bool) override { return Count(); }
  bool number_integer(number_integer_t) override { return Count(); }
  bool number_unsigned(number_unsigned_t) override { return Count(); }
  bool number_float(number_float_t, const string_t&) override { return Count(); }
  bool string(string_t& text) override { return Count() && IsClean(text); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override {
    keys_.emplace_back();
    return Count() && Deeper();
  }
  bool key(string_t& name) override { return IsClean(name) && keys_.back().insert(name).second; }
  bool end_object() override {
    keys_.pop_back();
    --depth_;
    return true;
  }
  bool start_array(std::size_t) override { return Count() && Deeper(); }
  bool end_array() override {
    --depth_;
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    return false;
  }

 private:
  bool Count() { return ++values_ <= kMaxJsonValues; }
  bool Deeper() { return ++depth_ <= kMaxJsonDepth; }

  // No control character: in UTF-8 their bytes are never part of another character's.
  static bool IsClean(const string_t& text) {
    return std::ranges::none_of(text, [](char byte) {
      const auto value = static_cast<unsigned char>(byte);
      return value < 0x20 || value == 0x7f;
    });
  }

  std::size_t values_ = 0;
  int depth_ = 0;
  std::vector<std::set<string_t>> keys_;  // Those met so far in each object that is open.
};

}  // namespace

bool IsStrictJson(std::string_view text) {
  // The parser takes a byte-order mark, and a U+0000 byte for the end of the text.
  if (text.starts_with(kByteOrderMark) || text.find('\0') != std::string_view::npos) return false;
  Checker checker;
  return Document::sax_parse(text, &checker, nlohmann::detail::input_format_t::json,
                             /*strict=*/true, /*ignore_comments=*/false);
}

}  // namespace tovalin
