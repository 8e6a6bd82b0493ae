#pragma once

#include "engine/Component.h"

namespace tovalin {

class Box;
class EventSystem;

// Places boxes by shares of the canvas.
class ZUVRectHelper : public Component {
 public:
  // Offsets the box by how far `pivot` is from its own pivot, in widths and heights of the canvas.
  void MoveToPivot(Box& rect, Vec2 pivot) const;
};

// Makes the same movement of a finger begin a drag on screens of every density.
class DragThresholdCtrl : public Component {
 public:
  static constexpr float inchToCm = 2.54f;

  static int PixelsIn(float centimetres, float dotsPerInch) {
    return static_cast<int>(centimetres * dotsPerInch / inchToCm);
  }

  void SetDragThreshold();

  EventSystem* eventSystem = nullptr;
  float dragThresholdCM = 0.5f;

 private:
  void OnCreate() override { SetDragThreshold(); }
};

}  // namespace tovalin
