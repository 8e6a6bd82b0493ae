#pragma once

#include <vector>

#include "engine/Scenes.h"

namespace tovalin {

class BezierSpline;

// Spreads copies of a thing along a curve and lets them glide along it, each trailing its point.
class SplineDecorator : public Component {
 public:
  BezierSpline* spline = nullptr;
  int frequency = 0;            // How many copies, and how many seconds a lap takes.
  std::vector<Template> items;  // Only the first is copied; the others leave gaps.
  float speed = 0.1f;           // How keenly a copy catches up with its point.

  std::vector<Object*> itemList;
  std::vector<float> progress;

 private:
  void OnCreate() override;
  void OnFrame() override;

  REFERENCES(spline);
};

}  // namespace tovalin
