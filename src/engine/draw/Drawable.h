#pragma once

#include <optional>

#include "base/Color.h"
#include "base/Rect.h"
#include "engine/Component.h"

namespace tovalin {

class Painter;

// A component that is seen while it is enabled and its object is active.
class Drawable : public Component {
 public:
  ~Drawable() override;

  virtual void Draw(Painter& painter) = 0;

  // Around everything it draws, in its object's coordinates, so that it can be skipped when it is
  // out of sight. With none it is always asked to draw.
  virtual std::optional<Rect> DrawnArea() const { return std::nullopt; }

  Color color;

  // In the world higher orders are drawn in front. Equal orders, and the whole canvas, follow the
  // tree: a parent, then its children from first to last.
  int order = 0;

 private:
  void OnAttach() final;
};

// Draws its object and everything below as one thing at `order`. The orders inside only count
// among themselves.
class SortingGroup : public Component {
 public:
  explicit SortingGroup(int order = 0) : order(order) {}
  ~SortingGroup() override;

  int order;

 private:
  void OnAttach() final;
};

// Hides what its object's children draw outside an area.
class Clipper : public Component {
 public:
  ~Clipper() override;

  // In the object's coordinates.
  virtual Rect ClipArea() const = 0;

 private:
  void OnAttach() final;
};

}  // namespace tovalin
