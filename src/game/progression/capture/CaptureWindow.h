#pragma once

#include <vector>

#include "engine/Component.h"

namespace tovalin {

class Animator;
class Button;
class CameraZoomMove;
class GameSaveLoad;
class MissionManager;
class SoundClick;

// Turns the village into a camera. The player aims, perhaps at a cat to follow; a shot stops the
// game until the picture is shared or dropped. Watching hides even these controls.
class CaptureWindow : public Component {
 public:
  void Open();
  void Close();

  void Capture() { StartRoutine(CaptureScreen()); }
  void ShareImg();
  void CloseShare();

  void Watch();
  void WatchEnd();

  GameSaveLoad* gsl = nullptr;
  MissionManager* mm = nullptr;
  SoundClick* sc = nullptr;
  CameraZoomMove* cam = nullptr;

  Animator* captureWhite = nullptr;  // The flash, with the trigger "capture".
  Animator* captureFocus = nullptr;  // The frame, with the trigger "Focus".
  Button* exitBtn = nullptr;
  Button* openBtn = nullptr;
  Button* captureBtn = nullptr;
  Button* watchBtn = nullptr;
  Button* watchEndBtn = nullptr;
  Button* shareBtn = nullptr;
  Button* endShareBtn = nullptr;

  Object* camUI = nullptr;         // All that the window shows.
  Object* captureAllUI = nullptr;  // What watching hides of that.
  Object* captueUI = nullptr;      // The controls before a shot,
  Object* shareUI = nullptr;       // and after one.

  // These make way while the window is open.
  Object* letterIcon = nullptr;
  Object* letterEffectIcon = nullptr;
  Object* tutoUI = nullptr;
  Object* worldUI = nullptr;
  Animator* uiAnim = nullptr;

  // The dots that lead here during the screenshot mission, which the mission window sets.
  std::vector<Object*> captureAlert;

 private:
  REFERENCES(gsl, mm, sc, cam, captureWhite, captureFocus, exitBtn, openBtn, captureBtn, watchBtn,
             watchEndBtn, shareBtn, endShareBtn, camUI, captureAllUI, captueUI, shareUI, letterIcon,
             letterEffectIcon, tutoUI, worldUI, uiAnim, captureAlert);

  void OnCreate() override;

  Routine CaptureScreen();
  Routine Share();

  void ShowVillageInterface(bool shown);
  void ShowShot(bool shown);
  void Unfreeze();
};

}  // namespace tovalin
