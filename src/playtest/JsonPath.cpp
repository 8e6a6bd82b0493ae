/*
 * Looks up JSON values by dotted path, one name or index at a time, and compares two values in
 * depth, member by member.
 */
#include "playtest/JsonPath.h"

#include <algorithm>
#include <cmath>

#include "base/Parse.h"

namespace tovalin {
namespace {

constexpr double kTolerance = 1e-6;

const Json* Child(const Json& parent, std::string_view name) {
  const auto* list = parent.As<Json::Array>();
  if (!list) return parent.Find(name);
  // A name that is no number, or an index past the end, gives null: in a list of two, "1" is the
  // last entry and "2" finds nothing.
  const std::optional<std::size_t> index = ParseNumber<std::size_t>(name);
  return index && *index < list->size() ? &(*list)[*index] : nullptr;
}

}  // namespace

const Json* FindPath(const Json& root, std::string_view path) {
  const Json* found = &root;
  for (const std::string_view name : Split(path, '.')) {
    // Once a step finds nothing, `found` stays null through the remaining names.
    if (found) found = Child(*found, name);
  }
  return found;
}

bool Matches(const Json& a, const Json& b) {
  if (const auto x = a.Number(), y = b.Number(); x && y) {
    // A fraction comes from a float, which is only good to a millionth of its own size.
    const double scale = a.As<double>() ? std::max(1.0, std::abs(*x)) : 1;
    // With `a` the fraction 2500.5 the slack is about 0.0025; with `a` whole it stays 1e-6.
    return std::abs(*x - *y) <= kTolerance * scale;
  }
  if (const auto* x = a.As<Json::Array>(), *y = b.As<Json::Array>(); x && y) {
    return std::ranges::equal(*x, *y, Matches);
  }
  if (const auto* x = a.As<Json::Object>(), *y = b.As<Json::Object>(); x && y) {
    return x->size() == y->size() && std::ranges::all_of(*x, [&b](const auto& member) {
             const Json* other = b.Find(member.first);
             return other && Matches(member.second, *other);
           });
  }
  return a.Dump() == b.Dump();
}

}  // namespace tovalin
