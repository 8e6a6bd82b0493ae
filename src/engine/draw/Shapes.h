#pragma once

#include <span>
#include <vector>

#include "engine/draw/Drawable.h"

namespace tovalin {

// A line of even width through some points, with round ends.
class Line : public Drawable {
 public:
  Line(std::vector<Vec2> points, float width, Color color, int order = 0);

  void Draw(Painter& painter) override;
  std::optional<Rect> DrawnArea() const override;

  std::vector<Vec2> points;
  float width;
};

// A patch of plain colour. All of its outline must be in sight from its centre.
class Shape : public Drawable {
 public:
  Shape(std::vector<Vec2> outline, Color color, int order = 0);

  void Draw(Painter& painter) override;
  std::optional<Rect> DrawnArea() const override;

  std::vector<Vec2> outline;
};

// A smooth curve through every one of `points`, with `steps` segments between two of them.
std::vector<Vec2> CurveThrough(std::span<const Vec2> points, int steps = 8);
std::vector<Vec2> LoopThrough(std::span<const Vec2> points, int steps = 8);

std::vector<Vec2> EllipseOutline(Vec2 center, Vec2 radii, int corners = 40);

}  // namespace tovalin
