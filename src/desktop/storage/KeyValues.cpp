/*
 * Writes values as JSON with a fingerprint of their printed form, and on reading prints them again
 * to compare. This works because the ordered JSON type keeps the order of the keys and both sides
 * use the same Print; if its format changes, texts written earlier fail the check.
 */
#include "desktop/storage/KeyValues.h"

#include <nlohmann/json.hpp>

#include "desktop/storage/Cipher.h"

namespace tovalin {
namespace {

using Json = nlohmann::ordered_json;

std::string Print(const Json& json) {
  return json.dump(/*indent=*/2, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

}  // namespace

std::string EncodeKeyValues(const KeyValues& values) {
  Json object = Json::object();
  for (const auto& [key, value] : values) {
    object[key] = std::visit([](const auto& held) { return Json(held); }, value);
  }
  return Print({{"checksum", Fingerprint(Print(object))}, {"values", object}}) + '\n';
}

std::optional<KeyValues> DecodeKeyValues(std::string_view text) {
  Json file = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!file.is_object()) return std::nullopt;
  // Indexing adds a null for a missing name, so a text without "values" fails the next test.
  const Json object = file["values"];
  if (!object.is_object() || file["checksum"] != Fingerprint(Print(object))) return std::nullopt;

  KeyValues values;
  for (const auto& [key, value] : object.items()) {
    // Values of other types, such as fractions or null, are left out.
    if (value.is_boolean()) values[key] = value.get<bool>();
    if (value.is_number_integer()) values[key] = value.get<std::int64_t>();
    if (value.is_string()) values[key] = value.get<std::string>();
  }
  return values;
}

}  // namespace tovalin
