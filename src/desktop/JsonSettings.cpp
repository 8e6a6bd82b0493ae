/*
 * Holds the settings as one JSON tree, read from a base file and then changed in place by
 * overlays. Each overlay is parsed, then merged by Merge, which lets it replace values but not add
 * names. The typed getters all go through Get, which turns a dotted key into a path in the tree
 * and throws for a missing or unfit value.
 */
#include "desktop/JsonSettings.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "base/Format.h"
#include "desktop/storage/Disk.h"

namespace tovalin {
namespace {

using Json = nlohmann::ordered_json;

// "backend.url" becomes the pointer "/backend/url", so a dot always separates levels.
Json::json_pointer PointerTo(std::string_view key) {
  std::string pointer = '/' + std::string(key);
  std::ranges::replace(pointer, '.', '/');
  return Json::json_pointer(pointer);
}

std::string ReadFile(const std::string& file) {
  std::optional<std::string> text = Disk::Read(file);
  if (!text) throw std::runtime_error("cannot read the settings in " + file);
  return std::move(*text);
}

Json Parse(std::string_view text, std::string_view origin) {
  // With exceptions off, bad JSON gives a discarded value, which is no object and so fails the
  // same test as a list or a bare number.
  Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) {
    throw std::runtime_error("the settings in " + std::string(origin) + " are not a JSON object");
  }
  return json;
}

void Merge(Json& settings, const Json& overlay, const std::string& prefix) {
  for (const auto& [name, value] : overlay.items()) {
    const std::string key = prefix + name;
    if (!settings.contains(name)) throw std::runtime_error("there is no setting " + key);
    // Whole and fractional numbers share the type name "number", so 2.5 may replace 10.
    if (const std::string type = settings[name].type_name(); type != value.type_name()) {
      throw std::runtime_error(Format("the setting {0} must be of type {1}", key, type));
    }
    if (value.is_object()) {
      // Objects merge name by name, so an overlay with only backend.connectSeconds leaves
      // backend.url alone. Arrays are replaced whole. A throw part way leaves the values already
      // merged in place.
      Merge(settings[name], value, key + '.');
    } else {
      settings[name] = value;
    }
  }
}

template <class T>
T Get(const Json& settings, std::string_view key) {
  try {
    // A missing key and a wrong type throw different JSON exceptions; both become one error that
    // names the key.
    return settings.at(PointerTo(key)).get<T>();
  } catch (const Json::exception&) {
    throw std::runtime_error("the setting " + std::string(key) +
                             " is missing or of the wrong type");
  }
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): making or dropping a JSON value does not throw.
struct JsonSettings::Tree {
  Json root;
};

JsonSettings::JsonSettings(const std::string& file) : tree_(std::make_unique<Tree>()) {
  tree_->root = Parse(ReadFile(file), file);
}

JsonSettings::JsonSettings(JsonSettings&&) noexcept = default;
// Defined here because destroying the unique_ptr needs the complete Tree, which the header only
// declares.
JsonSettings::~JsonSettings() = default;

void JsonSettings::OverlayFile(const std::string& file) { Overlay(ReadFile(file), file); }

void JsonSettings::Overlay(std::string_view json, std::string_view origin) {
  Merge(tree_->root, Parse(json, origin), "");
}

void JsonSettings::SetText(std::string_view key, std::string_view text) {
  tree_->root[PointerTo(key)] = text;
}

bool JsonSettings::Flag(std::string_view key) const { return Get<bool>(tree_->root, key); }

int JsonSettings::Int(std::string_view key) const { return Get<int>(tree_->root, key); }

double JsonSettings::Number(std::string_view key) const { return Get<double>(tree_->root, key); }

std::string JsonSettings::Text(std::string_view key) const {
  return Get<std::string>(tree_->root, key);
}

std::vector<std::string> JsonSettings::Texts(std::string_view key) const {
  return Get<std::vector<std::string>>(tree_->root, key);
}

}  // namespace tovalin
