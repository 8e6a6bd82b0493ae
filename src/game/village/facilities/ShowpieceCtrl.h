#pragma once

#include "game/village/facilities/CtrlParent.h"

namespace tovalin {

// A late facility, which puts on a show of its own when it is built: the camera watches while
// `anim` plays "Build", and that clip ends by calling `EndBuildAnimation`.
class ShowpieceCtrl : public CtrlParent {
 public:
  void BuildAnimation(CameraZoomMove* camera) override;
  using CtrlParent::EndBuildAnimation;
  void EndBuildAnimation() override;

  Animator* anim = nullptr;
  CtrlParent* devCtrl = nullptr;  // The name plate, which goes up after the show.
  CameraZoomMove* cam = nullptr;  // Of the last show.

 protected:
  ShowpieceCtrl();

  // How the show takes the camera, and how it hands it back.
  virtual void TakeCamera();
  virtual void ReturnCamera();

 private:
  REFERENCES(anim, devCtrl);
};

}  // namespace tovalin
