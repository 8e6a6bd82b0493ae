/*
 * Polls three keys and handles at most one of them in a frame, in the order V, L, B. The
 * animator's state and the background's active flag act as the switches, so no separate flag is
 * kept.
 */
#include "game/devtools/SettingForVideo.h"

#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/motion/Animator.h"

namespace tovalin {

void SettingForVideo::OnFrame() {
  if (input().KeyDown(Key::V)) {
    ShowInterface(!ui->IsIn("Show"));
  } else if (input().KeyDown(Key::L)) {
    StartRoutine(ZoomOut());
  } else if (input().KeyDown(Key::B)) {
    background->SetActive(!background->activeSelf());
    originBG->SetScale(background->activeSelf() ? 0 : 1);
  }
}

void SettingForVideo::ShowInterface(bool shown) {
  ui->Play(shown ? "Show" : "Hide");
  letterIcon->SetActive(shown);
  letterEffectIcon->SetActive(shown);
  levelUpBtns->SetScale(shown ? 1 : 0);
  tutoUI->SetActive(shown);
}

Routine SettingForVideo::ZoomOut() {
  Camera& camera = scene().camera();
  // From size 10 the way to 40 takes about 300 steps of 0.1, or 12 seconds of game time.
  while (camera.size < kWidestZoom) {
    camera.size += kZoomStep;
    co_await GameTime(kZoomSeconds);
  }
}

}  // namespace tovalin
