#pragma once

#include "base/Affine.h"
#include "base/Color.h"
#include "engine/Component.h"
#include "engine/draw/Picture.h"

namespace tovalin {

// An orthographic view of the world, centred on its object. Every scene has one for the screen.
class Camera : public Component {
 public:
  // From the world to pixels, counted from the bottom left.
  Affine View() const;

  Vec2 WorldToScreen(Vec2 point) const { return View() * point; }
  Vec2 ScreenToWorld(Vec2 pixel) const { return View().Inverse() * pixel; }

  Size PixelSize() const;
  Rect VisibleArea() const { return View().Inverse().Bounds({{}, PixelSize().AsVec2()}); }

  float size = 20;  // Half the height of the view, in world units.
  Color background;
  Picture target;  // A further camera draws into this; see `Pictures::MakeTarget`.

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace tovalin
