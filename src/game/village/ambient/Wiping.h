#pragma once

#include "engine/Component.h"

namespace tovalin {

class CameraZoomMove;
class Particles;
class Skeleton;
class SoundClick;

// A dusty cat that the player can rub clean with a towel, and then tap to send it to sleep. It
// hears the pointer through its object's collider. While it is dusty a press on it holds the view
// still, so that the towel's strokes are measured in the world rather than lost to panning.
class Wiping : public Component {
 public:
  static constexpr char kHairBallTemplate[] = "Prefabs/HairBall";
  static constexpr int kStrokesToClean = 11;

  void OnPress(const Pointer& pointer) override;
  void OnDrag(const Pointer& pointer) override;
  void OnRelease(const Pointer& pointer) override;
  void OnClick(const Pointer& pointer) override;

  Particles* hairEffect = nullptr;
  CameraZoomMove* cam = nullptr;
  SoundClick* soundClick = nullptr;
  Object* towel = nullptr;
  Object* cleanEffect = nullptr;
  Skeleton* anim = nullptr;

  int dragCnt = 0;  // Strokes so far; they add up from rub to rub.
  bool wipingable = true;

 private:
  void OnStart() override;

  void CountStroke(Vec2 at);

  int control_ = 0;  // The bone that follows the towel.
  bool rubbing_ = false;
  Vec2 towelOrigin_;
  Vec2 originPos_;
  Vec2 startPos_;
  Vec2 strokeStart_;

  REFERENCES(hairEffect, cam, soundClick, towel, cleanEffect, anim);
};

}  // namespace tovalin
