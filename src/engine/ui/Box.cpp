/*
 * Lays out a tree of boxes, one axis at a time. The root gathers the active boxes below it, asks
 * them from the leaves up for their natural length, then hands out room from itself down. Settle
 * picks a length for a given room, Place stores it and goes on to the box's own children, and
 * these are shared out along a line or over cells. Positions are measured from the parent's
 * centre, with Y growing upwards.
 */
#include "engine/ui/Box.h"

#include <algorithm>

#include "engine/Scene.h"

namespace tovalin {
namespace {

// An axis starts at its low end, which for Y is the bottom.
float PaddingBefore(Axis axis, const Border& padding) {
  return axis == Axis::X ? padding.left : padding.bottom;
}

float PaddingAround(Axis axis, const Border& padding) {
  return axis == Axis::X ? padding.left + padding.right : padding.bottom + padding.top;
}

}  // namespace

void Box::OnPose() {
  if (!Parent()) LayOut();
}

Box* Box::Parent() const { return object().parent()->Get<Box>(); }

// Widths are measured from the leaves up and settled from the root down; then heights, which may
// depend on them.
void Box::LayOut() {
  // Sizes depend on boxes above and beside this one, so a call anywhere starts again from the
  // root.
  if (Box* parent = Parent()) return parent->LayOut();
  FindChildren();
  for (const Axis axis : {Axis::X, Axis::Y}) {
    Measure(axis);
    if (object().parent() == &scene().canvas()) {
      Settle(axis, 0, Along(axis, Scene::CanvasSize()));
    } else {
      // With no room the anchor adds nothing, and it is the pivot that lands on the object's
      // position.
      Place(axis, 0, 0, Along(axis, natural_));
    }
  }
}

void Box::FindChildren() {
  flowing_.clear();
  pinned_.clear();
  for (const auto& child : object().children()) {
    Box* box = child->activeSelf() ? child->Get<Box>() : nullptr;
    // A child without a box cuts the tree: a box below it finds no parent box and is laid out as a
    // root of its own.
    if (!box) continue;
    (box->pinned ? pinned_ : flowing_).push_back(box);
    box->FindChildren();
  }
}

void Box::Measure(Axis axis) {
  // Children go first, since their natural lengths are summed up below.
  for (Box* child : flowing_) child->Measure(axis);
  for (Box* child : pinned_) child->Measure(axis);
  Along(axis, natural_) =
      Wanted(axis).kind == Length::Kind::Fixed
          ? Wanted(axis).pixels
          : std::max(ContentLength(axis), ChildrenLength(axis) + PaddingAround(axis, padding));
}

float Box::ChildrenLength(Axis axis) const {
  float sum = 0;
  float longest = 0;
  for (const Box* child : flowing_) {
    sum += Along(axis, child->natural_);
    longest = std::max(longest, Along(axis, child->natural_));
  }
  if (RunsAlong(axis)) return sum + Gaps(static_cast<int>(flowing_.size()));
  // Across a row or a column there is one cell, so the longest child counts. A grid needs its
  // longest child once per cell, because its cells are equal.
  return longest * static_cast<float>(CellCount(axis)) + Gaps(CellCount(axis));
}

int Box::CellCount(Axis axis) const {
  if (flow != Flow::Grid) return 1;
  // Rows are rounded up: 7 children in 3 columns make (7 + 2) / 3 = 3 rows.
  return axis == Axis::X ? columns : (static_cast<int>(flowing_.size()) + columns - 1) / columns;
}

void Box::Settle(Axis axis, float from, float room) {
  const float natural = Along(axis, natural_);
  const Length::Kind kind = Wanted(axis).kind;
  const bool gives = kind == Length::Kind::Fit && !pinned && !overhangs;
  // In a room of 200, a box that fits but wants 300 gets 200. If it is pinned or overhangs, it
  // stays at 300.
  Place(axis, from, room, kind == Length::Kind::Fill || (gives && room < natural) ? room : natural);
}

void Box::Place(Axis axis, float from, float room, float length) {
  Along(axis, size_) = length;
  // The offset leads to the box's centre. In a room of 200 from -100, a length of 50 with anchor
  // and pivot 0 gives -100 + 0 + 25 = -75, so the low edge touches -100.
  Along(axis, object().layoutOffset) = from + room * Along(axis, anchor) +
                                       length * (0.5f - Along(axis, pivot.value_or(anchor))) +
                                       Along(axis, offset + dip_);
  Arrange(axis);
}

void Box::Arrange(Axis axis) {
  const float length = Along(axis, size_);
  // Pinned children get the whole box as room, padding included.
  for (Box* child : pinned_) child->Settle(axis, -length / 2, length);

  const float from = PaddingBefore(axis, padding) - length / 2;
  const float room = std::max(length - PaddingAround(axis, padding), 0.0f);
  if (RunsAlong(axis)) {
    ArrangeLine(axis, from, room);
  } else {
    ArrangeCells(axis, from, room);
  }
}

void Box::ArrangeLine(Axis axis, float from, float room) {
  float free = room - Gaps(static_cast<int>(flowing_.size()));
  float fitted = 0;
  float fillers = 0;
  for (const Box* child : flowing_) {
    const Length::Kind kind = child->Wanted(axis).kind;
    if (kind == Length::Kind::Fixed) free -= Along(axis, child->natural_);
    if (kind == Length::Kind::Fit) fitted += Along(axis, child->natural_);
    if (kind == Length::Kind::Fill) ++fillers;
  }
  // Fixed children and gaps are served first, and the fitting ones share the rest in proportion.
  // With 200 free and 100 and 200 wanted, both shrink to two thirds.
  const float squeeze = fitted > 0 ? Clamp01(free / fitted) : 1;
  const float spare = std::max(free - fitted, 0.0f);

  // Fillers use up the spare room, which leaves nothing to justify.
  float used = fillers > 0 ? 0 : spare * justify;
  for (Box* child : flowing_) {
    const Length::Kind kind = child->Wanted(axis).kind;
    float length = Along(axis, child->natural_);
    if (kind == Length::Kind::Fit) length *= squeeze;
    if (kind == Length::Kind::Fill) length = spare / fillers;
    // A column is filled from the top down, so its distance is taken from the high end.
    child->Place(axis, from + (axis == Axis::X ? used : room - used - length), length, length);
    used += length + gap;
  }
}

// Anything but a grid has a single cell, which all its children share.
void Box::ArrangeCells(Axis axis, float from, float room) {
  // An empty grid has no rows; counting one keeps the division below from zero.
  const int cells = std::max(CellCount(axis), 1);
  const float cell = std::max(room - Gaps(cells), 0.0f) / static_cast<float>(cells);
  for (int i = 0; Box * child : flowing_) {
    // The first row is the topmost and so has the highest index: child 0 of 3 rows gets 2.
    const int index = axis == Axis::X ? i % columns : cells - 1 - i / columns;
    child->Settle(axis, from + static_cast<float>(index) * (cell + gap), cell);
    // Outside a grid the count stays 0, which puts every child in the one cell.
    if (flow == Flow::Grid) ++i;
  }
}

}  // namespace tovalin
