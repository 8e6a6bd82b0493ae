/*
 * Follows a rub from press to release: the press records where everything stands, drags move the
 * towel and count strokes, and the release puts towel and bone back and decides whether the cat is
 * clean. Only a later click, once enough strokes are counted, lays the cat down. `rubbing_` ties
 * the handlers together, so a press on a cat that cannot be wiped leaves drag and release without
 * effect.
 */
#include "game/village/ambient/Wiping.h"

#include "engine/Camera.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Scenes.h"
#include "engine/draw/Particles.h"
#include "engine/skeleton/Skeleton.h"
#include "game/foundation/sound/SoundClick.h"
#include "game/village/camera/CameraZoomMove.h"

namespace tovalin {
namespace {

constexpr float kStrokeLength = 1.5f;
constexpr float kHairBallScale = 1.2f;
constexpr float kPull = 0.45f;  // How much of the towel's way the cat goes along.

Vec2 InWorld(const Pointer& pointer) {
  return Component::scene().camera().ScreenToWorld(pointer.position);
}

}  // namespace

void Wiping::OnStart() {
  hairEffect->Play();
  cleanEffect->SetActive(false);
  control_ = anim->rig().BoneIndex("Control");
}

void Wiping::OnPress(const Pointer& pointer) {
  rubbing_ = wipingable;
  if (!rubbing_) return;
  cam->HoldStill();
  hairEffect->Stop();
  towelOrigin_ = towel->position;
  anim->Play(Track::Body, "Wiping_Idle", Loop::No);
  originPos_ = anim->BonePosition(control_);
  startPos_ = strokeStart_ = InWorld(pointer);
}

void Wiping::OnDrag(const Pointer& pointer) {
  if (!rubbing_) return;
  const Vec2 at = InWorld(pointer);
  towel->SetWorldPosition(at);
  // Distance is taken straight from where the last stroke ended, so small movements to and fro do
  // not count.
  if (Distance(at, strokeStart_) > kStrokeLength) CountStroke(at);
  // Worked out from the press each time, so nothing adds up. At 100 pixels per unit, a towel 2
  // units away pulls the bone by 90 pixels.
  anim->SetBonePosition(control_, originPos_ + (at - startPos_) * kPull * anim->pixelsPerUnit);
}

void Wiping::CountStroke(Vec2 at) {
  strokeStart_ = at;
  // Every second stroke drops a hair ball, so strokes 1 to 11 leave five.
  if (++dragCnt % 2 != 0) return;
  Object& hair = Instantiate(runtime().scenes().FindTemplate(kHairBallTemplate), scene().world());
  hair.position = at;
  hair.SetScale(kHairBallScale);
}

void Wiping::OnRelease(const Pointer&) {
  if (!rubbing_) return;
  anim->SetBonePosition(control_, originPos_);
  towel->position = towelOrigin_;
  wipingable = dragCnt < kStrokesToClean;
  if (wipingable) {
    hairEffect->Play();
    anim->Queue(Track::Body, "Dirty_Act", Loop::Yes, 0.5f);
  } else {
    cleanEffect->SetActive(true);
    anim->Queue(Track::Body, "Clean_Act", Loop::Yes, 0);
  }
}

void Wiping::OnClick(const Pointer&) {
  // `rubbing_` keeps its value after the release, so a click that ends the cleaning rub is
  // ignored; it takes a fresh press to get past.
  if (rubbing_ || dragCnt < kStrokesToClean) return;
  dragCnt = 0;
  cleanEffect->SetActive(false);
  anim->Play(Track::Body, "LayDown_Act", Loop::Yes);
  anim->Play(Track::Face, "Satisfied_Face", Loop::Yes);
  soundClick->ClickSound(AudioClipType::Click_Open_Window);
}

}  // namespace tovalin
