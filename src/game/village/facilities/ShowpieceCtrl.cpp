#include "game/village/facilities/ShowpieceCtrl.h"

#include "engine/motion/Animator.h"
#include "game/village/camera/CameraZoomMove.h"

namespace tovalin {
namespace {

constexpr float kStay = 20;
constexpr int kShowZoom = 25;

}  // namespace

ShowpieceCtrl::ShowpieceCtrl() : CtrlParent(kStay) {}

void ShowpieceCtrl::BuildAnimation(CameraZoomMove* camera) {
  cam = camera;
  anim->Play("Build");
  TakeCamera();
}

void ShowpieceCtrl::EndBuildAnimation() {
  smoke->Play("Smoke");
  ReturnCamera();
  devCtrl->SetActive(true);
}

void ShowpieceCtrl::TakeCamera() {
  cam->FocusOn(WorldPosition(), kShowZoom, /*uiOff=*/true);
  // Near the map's edge the view would otherwise jump back inside as the show ends.
  cam->FollowScreenWherever(WorldPosition());
}

void ShowpieceCtrl::ReturnCamera() { cam->FocusCancle(0); }

}  // namespace tovalin
