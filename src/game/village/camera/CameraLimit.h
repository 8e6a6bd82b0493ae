#pragma once

#include "base/Rect.h"
#include "engine/Component.h"

namespace tovalin {

class Sprite;

// For a scene that is one picture: on the camera's object, it keeps the view as large as fits into
// that picture, and inside it.
class CameraLimit : public Component {
 public:
  static constexpr float kMinZoom = 1;

  // Holds only until the next frame fits the view again.
  void Zoom(float value);

  void CalculateSize();
  void Refresh();
  void RefreshBounds();
  void Center();

  Sprite* area = nullptr;

 private:
  void OnStart() override;
  void OnFrame() override { Refresh(); }
  void OnLateFrame() override;

  Rect picture_;
  Rect limits_;  // Of the camera's position.
  float maxZoom_ = kMinZoom;

  REFERENCES(area);
};

class CameraScroll : public Component {};

}  // namespace tovalin
