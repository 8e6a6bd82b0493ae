#include "backend/StrictJson.h"

#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <vector>

namespace tovalin {
namespace {

using Document = nlohmann::json;

// Follows the parse, and stops it at the first thing that is refused.
class Checker : public nlohmann::json_sax<Document> {
 public:
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t& text) override { return IsClean(text); }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override {
    keys_.emplace_back();
    return true;
  }
  bool key(string_t& name) override { return IsClean(name) && keys_.back().insert(name).second; }
  bool end_object() override {
    keys_.pop_back();
    return true;
  }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    return false;
  }

 private:
  static bool IsClean(const string_t& text) { return text.find('\0') == string_t::npos; }

  std::vector<std::set<string_t>> keys_;  // Those met so far in each object that is open.
};

}  // namespace

bool IsStrictJson(std::string_view text) {
  Checker checker;
  return Document::sax_parse(text, &checker, nlohmann::detail::input_format_t::json,
                             /*strict=*/true, /*ignore_comments=*/false);
}

}  // namespace tovalin
