/*
 * `Encode` and `Decode` choose a branch by type at compile time and call themselves for the parts
 * of a value, down to plain numbers and texts. Records take part through `ForEachField`, which
 * pairs each field with its name, so one field list serves both directions. `ToJson` and
 * `FromJson` add the step to and from text. A branch added to one direction needs its match in the
 * other.
 */
#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "base/DateText.h"
#include "base/Fields.h"
#include "base/Json.h"

// JSON for numbers, flags, enumerations, texts, dates, optionals, lists, maps by text, and records
// (structs with `FIELDS`) made of these.

namespace tovalin {

template <class T>
concept Record = requires {
  T::kFieldNames;
};

// Calls `visit(name, field)` for each field of a record, in order.
void ForEachField(Record auto& record, auto&& visit) {
  // The names are one text split at commas: from "a, b" the first call takes "a" and leaves ", b",
  // and the next skips the comma and space. There must be a name for every field, since removing a
  // prefix past the end is undefined.
  std::string_view names = record.kFieldNames;
  const auto nextName = [&names] {
    names.remove_prefix(names.find_first_not_of(", "));
    const std::string_view name = names.substr(0, names.find(','));
    names.remove_prefix(name.size());
    return name;
  };
  // The comma fold runs strictly left to right, which keeps names and fields in step as `nextName`
  // moves on.
  record.VisitFields([&](auto&... fields) { (visit(nextName(), fields), ...); });
}

namespace record_detail {

template <class T>
concept Optional = requires(T value) {
  value.has_value();
};
template <class T>
concept Map = requires {
  typename T::mapped_type;
};
// Tells lists that can change their length from fixed arrays.
template <class T>
concept Growable = requires(T list) {
  list.resize(0);
};

// Takes null when the JSON holds another kind of number. The range is checked by value, so -1 is
// refused for an unsigned type instead of wrapping, and `value` is untouched on failure.
template <class T, class Whole>
bool Narrow(const Whole* whole, T& value) {
  if (whole == nullptr || !std::in_range<T>(*whole)) return false;
  value = static_cast<T>(*whole);
  return true;
}

}  // namespace record_detail

template <class T>
Json Encode(const T& value) {
  using namespace record_detail;
  if constexpr (std::same_as<T, Json>) {
    return value;
  } else if constexpr (std::same_as<T, bool> || std::same_as<T, double> ||
                       std::same_as<T, std::string>) {
    // Flags must be caught here, because `bool` also passes the unsigned test below.
    return {value};
  } else if constexpr (std::same_as<T, float>) {
    return Json::FromFloat(value);
  } else if constexpr (std::same_as<T, DateTime>) {
    return {ToDateText(value)};
  } else if constexpr (std::is_unsigned_v<T>) {
    return {static_cast<std::uint64_t>(value)};
  } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
    // Enumerations travel as their numbers, so renumbering one changes what stored data means.
    return {static_cast<std::int64_t>(value)};
  } else if constexpr (Optional<T>) {
    return value ? Encode(*value) : Json();
  } else if constexpr (Record<T>) {
    Json::Object object;
    ForEachField(value, [&](auto name, auto& field) {
      object.push_back({std::string(name), Encode(field)});
    });
    return {std::move(object)};
  } else if constexpr (Map<T>) {
    Json::Object object;
    for (const auto& [key, item] : value) object.push_back({key, Encode(item)});
    return {std::move(object)};
  } else {
    Json::Array array;
    for (const auto& item : value) array.push_back(Encode(item));
    return {std::move(array)};
  }
}

// False when `json` has another shape than `value`, or a number that it cannot hold; `value` may
// then be half filled. A field whose key is absent or null keeps what it had.
template <class T>
[[nodiscard]] bool Decode(const Json& json, T& value) {
  using namespace record_detail;
  if constexpr (std::same_as<T, Json>) {
    value = json;
    return true;
  } else if constexpr (std::same_as<T, bool> || std::same_as<T, std::string>) {
    if (json.As<T>()) value = *json.As<T>();
    return json.As<T>() != nullptr;
  } else if constexpr (std::floating_point<T>) {
    const std::optional<double> number = json.Number();
    // Checked before the cast, which is undefined for a double beyond the range of `T`: 1e300 is
    // refused for a float.
    if (!number || std::abs(*number) > std::numeric_limits<T>::max()) return false;
    value = static_cast<T>(*number);
    return true;
  } else if constexpr (std::integral<T>) {
    // Both kinds are tried because the parser stores 5 as unsigned and -5 as signed. A number held
    // as a double, such as 5.0, is refused.
    return Narrow(json.As<std::int64_t>(), value) || Narrow(json.As<std::uint64_t>(), value);
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> number{};
    if (!Decode(json, number)) return false;
    // Any number that the underlying type can hold is accepted, even one that no enumerator has,
    // so callers must check the range themselves.
    value = static_cast<T>(number);
    return true;
  } else if constexpr (std::same_as<T, std::optional<DateTime>>) {
    const auto* text = json.As<std::string>();
    value = text ? ParseDateText(*text) : std::nullopt;
    // Null and an empty text both mean no date. Other text that gives no date is a failure.
    return value || json.IsNull() || (text && text->empty());
  } else if constexpr (Optional<T>) {
    value.reset();
    return json.IsNull() || Decode(json, value.emplace());
  } else if constexpr (Record<T>) {
    bool fits = json.As<Json::Object>() != nullptr;
    ForEachField(value, [&](std::string_view name, auto& field) {
      const Json* member = json.Find(name);
      // Once one field has failed, the rest are skipped. Keys that the record does not name are
      // ignored.
      if (member != nullptr && !member->IsNull()) fits = fits && Decode(*member, field);
    });
    return fits;
  } else if constexpr (Map<T>) {
    const auto* object = json.As<Json::Object>();
    if (object == nullptr) return false;
    value.clear();
    for (const auto& [key, member] : *object) {
      if (!Decode(member, value[key])) return false;
    }
    return true;
  } else {
    const auto* array = json.As<Json::Array>();
    if (array == nullptr) return false;
    if constexpr (Growable<T>) value.resize(array->size());
    // Matters for fixed arrays: one of three elements refuses a list of two.
    if (value.size() != array->size()) return false;
    for (std::size_t i = 0; i < array->size(); ++i) {
      // Decoding into a fresh item keeps old elements from showing through where keys are absent.
      // It also serves `std::vector<bool>`, whose elements cannot be bound as `bool&`.
      typename T::value_type item{};
      if (!Decode((*array)[i], item)) return false;
      value[i] = std::move(item);
    }
    return true;
  }
}

std::string ToJson(const auto& value) { return Encode(value).Dump(); }

// None when the text is not the JSON of a `T`.
template <class T>
std::optional<T> FromJson(std::string_view text) {
  const std::optional<Json> json = Json::Parse(text);
  // Fields absent from the text keep the defaults that `T` gives them.
  T value{};
  if (!json || !Decode(*json, value)) return std::nullopt;
  return value;
}

}  // namespace tovalin
