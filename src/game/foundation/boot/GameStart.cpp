/*
 * Runs the title from its first frame to the handover to the village. The start picks the logo,
 * locks the camera and plays the effect; the first release then starts the flight, whose end calls
 * `Land`. Landing shows the interface, unlocks the camera and sets the delayed removals going.
 */
#include "game/foundation/boot/GameStart.h"

#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/draw/Particles.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/foundation/save/TestCheck.h"
#include "game/foundation/text/Language.h"
#include "game/progression/letters/LetterManager.h"
#include "game/progression/tutorial/Tutorial.h"
#include "game/village/camera/CameraZoomMove.h"

namespace tovalin {
namespace {

constexpr int kFrameRate = 60;
constexpr int kTitleZoom = 20;
constexpr float kLingerSeconds = 2;

GameStart::Logo LogoOf(int language) {
  switch (language) {
    case Language::language_Korea:
      return GameStart::kKorean;
    case Language::language_Japan:
      return GameStart::kJapanese;
    case Language::language_Russia:
      return GameStart::kRussian;
    // Any other language, even an unknown number, gets the Latin logo, so exactly one is shown.
    default:
      return GameStart::kLatin;
  }
}

}  // namespace

void GameStart::OnStart() {
  for (int i = 0; i < kLogoCount; ++i) logoTitle[i]->SetActive(i == LogoOf(gsl->data.language));
  runtime().targetFrameRate = kFrameRate;
  // Held until `ShowUI`, so that the player cannot move the camera during the title or the flight.
  cam->movingFix = true;
  GameStartEffect();
  // Without the tutorial the record is finished at load, and the letters start here all the same.
  if (tuto->CheckTutoFinished()) lm->LetterGameStartSetting();
}

void GameStart::GameStartEffect() {
  startEffect->Play();
  cam->FocusOn(startEffect->WorldPosition(), kTitleZoom);
  animLogo->SetActive(true);
}

void GameStart::OnFrame() {
  // The flag lets one release through; a second would start another flight and land twice.
  if (effectStart || !input().released()) return;
  effectStart = true;
  animLogo->SetTrigger("FadeOut");
  Tween::Zoom(*cam->mainCam, zoom, camFirstMoveTime).With(Ease::InSine);
  // Runs as long as the zoom above, so landing finds both at their end.
  Tween::Move(cam->object(), camStartFocusPoint, camFirstMoveTime)
      .With(Ease::InSine)
      .OnComplete([this] { Land(); });
}

void GameStart::Land() {
  ShowUI();
  startEffect->object().Destroy(kLingerSeconds);
  if (tc->tutoTest && !tuto->CheckTutoFinished()) tuto->TutoStart();
}

void GameStart::ShowUI() {
  ui->Play("Show");
  worldUI->SetScale(1);
  cam->movingFix = false;
  After(kLingerSeconds, [this] { Destroy(); });
}

}  // namespace tovalin
