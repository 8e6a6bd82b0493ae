#pragma once

#include <array>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/Event.h"
#include "base/Handle.h"
#include "base/Rect.h"

namespace tovalin {

class Box;
class Decimal;
class Label;
class Object;
class Sprite;

// Small operations on the engine's and the language's own types.
inline namespace ZUV {
namespace SimpleExtended {

// Within a thousandth of a unit: how a walker knows that it has arrived.
inline bool IsOnTheSamePosition(Vec2 p, Vec2 pos) { return Distance(p, pos) <= 0.001f; }

inline bool IsEmpty(std::string_view text) { return text.empty(); }
inline bool IsNullOrEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }

// A handle is null also when its target has been destroyed; only one to nothing is really null.
inline bool IsNull(const void* reference) { return reference == nullptr; }
template <class T>
bool IsNull(const Handle<T>& handle) {
  return !handle;
}
template <class T>
bool IsRealNull(const Handle<T>& handle) {
  return !handle.WasSet();
}

// Of the world position. The world is flat, so the third coordinate is the order of drawing: the
// greater the depth, the further back.
void SetX(Object& object, float x);
void SetY(Object& object, float y);
void SetZ(Object& object, float depth);
void SetXY(Object& object, float x, float y);
void SetXY(Object& object, Vec2 pos);
void SetPosition(Object& object, Vec2 pos);

template <class E>
requires std::is_enum_v<E>
constexpr int Int(E e) { return static_cast<int>(e); }

// The value when it is of the enumeration `M`.
template <class M, class E>
constexpr std::optional<M> TryCast([[maybe_unused]] E e) {
  if constexpr (std::same_as<M, E>) return e;
  return std::nullopt;
}

// Each asks about a type, `IsNumericType<int>()`, or about a value's, `IsNumericType(3)`.
template <class T>
constexpr bool IsIntegralNumericType(const T& = {}) {
  return std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char>;
}
template <class T>
constexpr bool IsFloatingPointNumericType(const T& = {}) {
  return std::floating_point<T> || std::same_as<T, Decimal>;
}
template <class T>
constexpr bool IsNumericType(const T& value = {}) {
  return IsIntegralNumericType(value) || IsFloatingPointNumericType(value);
}

// Clockwise from the bottom left.
constexpr std::array<Vec2, 4> GetRectOutLinePoints(const Rect& r) {
  return {r.min, {r.min.x, r.max.y}, r.max, {r.max.x, r.min.y}};
}
std::array<std::array<float, 3>, 4> GetRectOutLineVector3Points(const Rect& r);

struct Mesh {
  std::array<Vec2, 4> vertices;
  std::array<int, 6> triangles;
  std::array<Vec2, 4> uv;
  Rect bounds;
};
Mesh GetMesh(const Sprite& sprite);

// Fixes the label's font size at the largest within `bounds` of `preferSize` that fits the text.
float SetTextAndGetAutoFontSize(Label& label, std::string_view text, float preferSize,
                                float bounds);

// Offsets the box to that share of the screen, less the share of its own size beyond the pivot.
void SetPositionWithPivot(Box& rect, Vec2 pivot);

template <class... Args>
int GetListenerNumber(const Event<Args...>& event) {
  return event.Count();
}

}  // namespace SimpleExtended
}  // namespace ZUV

}  // namespace tovalin
