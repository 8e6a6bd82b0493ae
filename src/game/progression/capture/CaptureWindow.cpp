/*
 * Runs a camera mode over the village, from aiming through the shot and its sharing to the way
 * out. Opening hides the village interface and shows the aiming controls; a shot freezes the clock
 * and the camera and swaps those controls for the sharing ones; sharing or dropping the picture
 * swaps them back and lets the game run. The clock scale, the camera's flags and `gsl->isCapture`
 * live outside this class, so `Close` has to put them back.
 */
#include "game/progression/capture/CaptureWindow.h"

#include "engine/motion/Animator.h"
#include "engine/ui/Button.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/foundation/sound/SoundClick.h"
#include "game/online/cloud/GameDataManager.h"
#include "game/progression/capture/Screenshot.h"
#include "game/progression/missions/MissionCode.h"
#include "game/progression/missions/MissionManager.h"
#include "game/village/camera/CameraZoomMove.h"

namespace tovalin {

void CaptureWindow::OnCreate() {
  openBtn->onClick.Add([this] { Open(); });
  exitBtn->onClick.Add([this] { Close(); });
  captureBtn->onClick.Add([this] { Capture(); });
  shareBtn->onClick.Add([this] { ShareImg(); });
  endShareBtn->onClick.Add([this] { CloseShare(); });
  watchBtn->onClick.Add([this] { Watch(); });
  watchEndBtn->onClick.Add([this] { WatchEnd(); });
}

void CaptureWindow::Open() {
  gsl->isCapture = true;
  gsl->gdm->SaveDataToServer();
  ShowVillageInterface(false);
  cam->capturing = true;
  watchEndBtn->SetActive(false);
  camUI->SetActive(true);
  CloseShare();
  sc->ClickSound(AudioClipType::Click_Open_Window);
}

void CaptureWindow::Close() {
  ShowVillageInterface(true);
  Unfreeze();
  cam->capturing = false;
  cam->follow = nullptr;
  sc->ClickSound(AudioClipType::Click_Close_Window);
  camUI->SetActive(false);
  gsl->isCapture = false;
}

Routine CaptureWindow::CaptureScreen() {
  clock().timeScale = 0;
  co_await EndOfFrame();
  ShowShot(true);
  captureWhite->SetTrigger("capture");
  cam->movingFix = true;
  sc->ClickSound(AudioClipType::Motion_Camera);
  mm->MissionClearCheck(MissionCode::TakeScreenshot, 0, 1);
  gsl->isCapture = false;
}

void CaptureWindow::ShareImg() {
  gsl->isCapture = true;
  StartRoutine(Share());
}

Routine CaptureWindow::Share() {
  tutoUI->SetActive(false);
  // This sets the clock running again by itself, but `cam->movingFix` stays set until `Unfreeze`
  // below.
  co_await ShareScreenWithout(camUI, gsl->stringManager);
  ShowShot(false);
  Unfreeze();
  sc->ClickSound(AudioClipType::Motion_End);
  gsl->isCapture = false;
}

void CaptureWindow::CloseShare() {
  ShowShot(false);
  // `ShowShot` has just made the frame active again, after a shot or watching turned it off, so
  // the trigger comes after it.
  captureFocus->SetTrigger("Focus");
  Unfreeze();
  sc->ClickSound(AudioClipType::Click_Close_Window);
}

void CaptureWindow::Watch() {
  captureAllUI->SetActive(false);
  captureFocus->SetActive(false);
  uiAnim->Play("Hide");
  Unfreeze();
  watchEndBtn->SetActive(true);
  sc->ClickSound(AudioClipType::Click_Open_Window);
}

void CaptureWindow::WatchEnd() {
  captureAllUI->SetActive(true);
  // Opening again does the rest: it hides `watchEndBtn`, and through `CloseShare` it brings back
  // the frame that `Watch` turned off.
  Open();
}

void CaptureWindow::ShowVillageInterface(bool shown) {
  for (Object* part : {letterIcon, letterEffectIcon, tutoUI}) part->SetActive(shown);
  // Scaled to nothing instead of switched off, so the object stays active while the window is
  // open.
  worldUI->SetScale(shown ? 1 : 0);
  uiAnim->Play(shown ? "Show" : "Hide");
}

void CaptureWindow::ShowShot(bool shown) {
  shareUI->SetActive(shown);
  captueUI->SetActive(!shown);
  captureFocus->SetActive(!shown);
}

void CaptureWindow::Unfreeze() {
  clock().timeScale = 1;
  cam->movingFix = false;
}

}  // namespace tovalin
