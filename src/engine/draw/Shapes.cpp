/*
 * Draws lines and filled outlines through the painter, and computes points for them: smooth
 * curves, closed loops and ellipses. Both curve functions use `Spline` and differ in what they
 * answer for points beyond the ends. The drawn areas are worked out from the current points at
 * each call, so the points may be changed between frames.
 */
#include "engine/draw/Shapes.h"

#include <algorithm>

#include "engine/draw/Painter.h"

namespace tovalin {
namespace {

Rect Around(std::span<const Vec2> points) {
  // Begins at the first point, since a box begun at zero would take in the origin too.
  Rect bounds = points.empty() ? Rect{} : Rect{points[0], points[0]};
  for (const Vec2 point : points) bounds = bounds.Including(point);
  return bounds;
}

// Catmull-Rom, over the first `spans` gaps between the points that `at` gives.
template <class PointAt>
std::vector<Vec2> Spline(int spans, int steps, const PointAt& at) {
  std::vector<Vec2> curve;
  for (int span = 0; span < spans; ++span) {
    const Vec2 a = at(span - 1), b = at(span), c = at(span + 1), d = at(span + 2);
    for (int step = 0; step < steps; ++step) {
      const float t = static_cast<float>(step) / static_cast<float>(steps);
      // At t 0 this is b; at 1 it would be c, which the next span adds as its own start. Evenly
      // spaced values 0, 1, 2, 3 give 1.5 at t 0.5.
      curve.push_back(b + ((c - a) + (a * 2 - b * 5 + c * 4 - d + ((b - c) * 3 + d - a) * t) * t) *
                              t / 2);
    }
  }
  return curve;
}

}  // namespace

Line::Line(std::vector<Vec2> points, float width, Color color, int order)
    : points(std::move(points)), width(width) {
  this->color = color;
  this->order = order;
}

void Line::Draw(Painter& painter) { painter.Stroke(points, width); }
std::optional<Rect> Line::DrawnArea() const { return Around(points).Grown(width); }

Shape::Shape(std::vector<Vec2> outline, Color color, int order) : outline(std::move(outline)) {
  this->color = color;
  this->order = order;
}

void Shape::Draw(Painter& painter) { painter.FillPolygon(outline); }
std::optional<Rect> Shape::DrawnArea() const { return Around(outline); }

std::vector<Vec2> CurveThrough(std::span<const Vec2> points, int steps) {
  if (points.empty()) return {};
  const int last = static_cast<int>(points.size()) - 1;
  // Clamping repeats the end points as their own outer neighbours. The spans leave out the last
  // point, so it is added after them: 3 points at 8 steps make 17.
  std::vector<Vec2> curve =
      Spline(last, steps, [&](int i) { return points[std::clamp(i, 0, last)]; });
  curve.push_back(points.back());
  return curve;
}

std::vector<Vec2> LoopThrough(std::span<const Vec2> points, int steps) {
  const int count = static_cast<int>(points.size());
  // Adding `count` keeps index -1 from a negative remainder. With no points there are no spans, so
  // the division by zero is never reached.
  return Spline(count, steps, [&](int i) { return points[(i + count) % count]; });
}

std::vector<Vec2> EllipseOutline(Vec2 center, Vec2 radii, int corners) {
  std::vector<Vec2> outline;
  outline.reserve(std::max(corners, 0));
  for (int i = 0; i < corners; ++i) {
    outline.push_back(
        center + Vec2::Towards(360 * static_cast<float>(i) / static_cast<float>(corners)) * radii);
  }
  return outline;
}

}  // namespace tovalin
