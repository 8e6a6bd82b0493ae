/*
 * Text and `Json` are converted into each other by way of the nlohmann library's ordered document.
 * Parsing builds a document and copies it recursively into `Json`; dumping visits the tree back
 * into a document, which the library then writes. The depth limit is applied while the text is
 * read, which also bounds the recursive copy.
 */
#include "base/Json.h"

#include <array>
#include <charconv>
#include <nlohmann/json.hpp>

#include "base/Parse.h"

namespace tovalin {
namespace {

using Document = nlohmann::ordered_json;

constexpr int kMaxDepth = 32;

Json FromDocument(const Document& document) {
  if (document.is_boolean()) return {document.get<bool>()};
  // The library calls unsigned numbers integers too, so this test must come first; otherwise
  // values above the signed range would be misread. A parsed 5 is therefore held as unsigned, and
  // -5 as signed.
  if (document.is_number_unsigned()) return {document.get<std::uint64_t>()};
  if (document.is_number_integer()) return {document.get<std::int64_t>()};
  if (document.is_number_float()) return {document.get<double>()};
  if (document.is_string()) return {document.get<std::string>()};
  if (document.is_array()) {
    Json::Array array;
    for (const Document& item : document) array.push_back(FromDocument(item));
    return {std::move(array)};
  }
  if (document.is_object()) {
    Json::Object object;
    for (const auto& [key, item] : document.items()) object.push_back({key, FromDocument(item)});
    return {std::move(object)};
  }
  return {};
}

struct ToDocument {
  Document operator()(std::monostate) const { return nullptr; }
  Document operator()(const auto& plain) const { return plain; }
  Document operator()(const Json::Array& array) const {
    Document document = Document::array();
    for (const Json& item : array) document.push_back(std::visit(*this, item.value));
    return document;
  }
  Document operator()(const Json::Object& object) const {
    Document document = Document::object();
    // When a key occurs twice, the later value replaces the earlier one.
    for (const auto& [key, item] : object) document[key] = std::visit(*this, item.value);
    return document;
  }
};

}  // namespace

std::optional<Json> Json::Parse(std::string_view text) {
  bool tooDeep = false;
  const auto keep = [&](int depth, Document::parse_event_t, Document&) {
    // Dropping just the deep value would leave a valid document with a piece gone, so the flag
    // rejects the whole text.
    tooDeep |= depth > kMaxDepth;
    return !tooDeep;
  };
  const Document document = Document::parse(text, keep, /*allow_exceptions=*/false);
  if (tooDeep || document.is_discarded()) return std::nullopt;
  return FromDocument(document);
}

Json Json::FromFloat(float number) {
  std::array<char, 32> text;
  // Going through the shortest text makes 0.1f the double 0.1 instead of 0.10000000149. Infinity
  // and NaN fail in `ParseNumber` and become null.
  const char* end = std::to_chars(text.begin(), text.end(), number).ptr;
  const auto widened = ParseNumber<double>({text.data(), end});
  return widened ? Json{*widened} : Json{};
}

std::string Json::Dump() const {
  // Bytes that are not valid UTF-8 are replaced, where the library's default would throw.
  return std::visit(ToDocument(), value).dump(-1, ' ', false, Document::error_handler_t::replace);
}

std::optional<double> Json::Number() const {
  if (const auto* number = As<std::int64_t>()) return static_cast<double>(*number);
  if (const auto* number = As<std::uint64_t>()) return static_cast<double>(*number);
  if (const auto* number = As<double>()) return *number;
  return std::nullopt;
}

const Json* Json::Find(std::string_view key) const {
  const auto* object = As<Object>();
  if (object == nullptr) return nullptr;
  for (const auto& [name, member] : *object) {
    if (name == key) return &member;
  }
  return nullptr;
}

}  // namespace tovalin
