#pragma once

#include <optional>
#include <vector>

#include "engine/Object.h"
#include "engine/draw/Drawable.h"
#include "engine/draw/Picture.h"

namespace tovalin {

// A width or a height: so many pixels, `kFit` or `kFill`.
struct Length {
  enum class Kind { Fixed, Fit, Fill };

  constexpr Length(float pixels) : pixels(pixels) {}
  constexpr explicit Length(Kind kind) : kind(kind) {}

  Kind kind = Kind::Fixed;
  float pixels = 0;
};

// What the content needs, or less when room is short.
inline constexpr Length kFit{Length::Kind::Fit};
// All the room there is, or along a row or a column an equal share of what is left.
inline constexpr Length kFill{Length::Kind::Fill};

// Places in a rectangle, as shares of its size.
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

enum class Axis { X, Y };

constexpr float& Along(Axis axis, Vec2& v) { return axis == Axis::X ? v.x : v.y; }
constexpr float Along(Axis axis, const Vec2& v) { return axis == Axis::X ? v.x : v.y; }

// How a box arranges its children. A stack lays them over one another.
enum class Flow { Stack, Row, Column, Grid };

// A rectangle of the interface, centred on its object, which lays out the boxes of the object's
// active children. An object has at most one; labels and images are boxes too.
//
// A box right under the canvas has the whole canvas for its room. Any other box without a box above
// it, in the world for instance, takes its own size and puts its pivot on its object's position.
// Layout is worked out afresh for each frame that is drawn or hit-tested, so just set the fields.
class Box : public Drawable {
 public:
  // As of the last layout. `LayOut` brings the whole tree of boxes up to date.
  Vec2 size() const { return size_; }
  Rect Area() const { return Rect::Around({}, size_); }
  void LayOut();

  void Draw(Painter&) override {}
  std::optional<Rect> DrawnArea() const override { return Area(); }

  Length width = kFit;
  Length height = kFit;

  // Where it sits in the room that it is given, and which of its own points sits there: the same
  // one unless `pivot` says otherwise.
  Vec2 anchor = kCenter;
  std::optional<Vec2> pivot;
  Vec2 offset;

  // A pinned box ignores its parent's flow and padding, takes no room and may stick out.
  bool pinned = false;
  // Keeps the size that its content needs when room is short, as what is scrolled must.
  bool overhangs = false;

  Flow flow = Flow::Stack;
  Border padding;
  float gap = 0;
  float justify = 0;  // Where a row or a column with room to spare stands: 0 start, 1 end.
  int columns = 1;    // Of a grid, whose cells are all the same size.

  // Keeps the pointer from what lies behind. A box with a `Control` always does.
  bool blocksPointer = false;

 protected:
  // What it shows itself. The width is settled by the time the height is asked for.
  virtual float ContentLength(Axis) { return 0; }

 private:
  friend class Control;

  void OnPose() override;

  Box* Parent() const;
  Length Wanted(Axis axis) const { return axis == Axis::X ? width : height; }
  bool RunsAlong(Axis axis) const { return flow == (axis == Axis::X ? Flow::Row : Flow::Column); }
  int CellCount(Axis axis) const;
  float Gaps(int count) const { return gap * std::max(count - 1, 0); }

  void FindChildren();
  void Measure(Axis axis);
  float ChildrenLength(Axis axis) const;
  void Settle(Axis axis, float from, float room);
  void Place(Axis axis, float from, float room, float length);
  void Arrange(Axis axis);
  void ArrangeLine(Axis axis, float from, float room);
  void ArrangeCells(Axis axis, float from, float room);

  std::vector<Box*> flowing_;  // These two are good only during a layout.
  std::vector<Box*> pinned_;
  Vec2 natural_;
  Vec2 size_;
  Vec2 dip_;
};

}  // namespace tovalin
