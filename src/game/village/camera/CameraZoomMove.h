#pragma once

#include <vector>

#include "base/Rect.h"
#include "engine/Component.h"

namespace tovalin {

class Animator;
class Camera;
class CatCtrl;
class Collider;
class CtrlParent;
class CtrlWindow;
class LetterManager;
class MissionManager;
class MoneyPop;
class MoneyPopManager;
class OutingManager;
class RazerPartyCtrl;
class SoundClick;
class TotalManager;
class Tutorial;
enum class TutorialStep;

// The player's hand in the village: it pans and zooms the view and turns taps into deeds. Shows
// and windows borrow the view by locking it (`movingFix`), and must hand it back.
//
// A zoom is the camera's size, and is kept between `zoomInMin` and `zoomOutMax`.
class CameraZoomMove : public Component {
 public:
  // Locks the view and jumps to a point; `uiOff` hides the interface.
  void FocusOn(Vec2 pos, bool uiOff = false);
  void FocusOn(Vec2 pos, int zoom, bool uiOff = false);
  // Hands the view back and shows the interface, now or after some game time.
  void FocusCancle();
  void FocusCancle(float time);

  // Flights, which hand the view back at their end. The caller starts the second.
  void MoveTowardTween(Vec2 pos, float zoom, float moveTime, bool lock, bool uiOff);
  Routine MoveToward(Vec2 pos, float zoom, float speed, bool lock, bool uiOff);

  void SetUIOnOff(bool uiOff);
  int CatSoundRandom() const;

  // A positive increment zooms in.
  void Zoom(float increment);
  // Both keep the view inside `bound`; only the first heeds the lock.
  void MoveScreenWherever(Vec2 pos);
  void FollowScreenWherever(Vec2 pos);
  // Keeps the view where it is until the pointer is lifted: for a press that something in the
  // world takes as its own, such as a towel's rub. The press still counts as a drag, not a tap.
  void HoldStill();
  // Whether a press has travelled far enough, in pixels, to be a drag.
  bool DragCheck(Vec2 start, Vec2 currPos) const;
  bool IsPointerOverUIObject() const;

  RazerPartyCtrl* razerParty = nullptr;
  Tutorial* tuto = nullptr;
  TotalManager* tm = nullptr;
  MoneyPopManager* mpm = nullptr;
  Animator* ui = nullptr;  // "Hide" and "Show".
  MissionManager* missionManager = nullptr;
  OutingManager* om = nullptr;
  LetterManager* lm = nullptr;
  CtrlWindow* ctrlWindow = nullptr;
  Animator* camFocus = nullptr;  // The capture mode's frame, with the trigger "Focus".
  SoundClick* catSound = nullptr;
  Camera* mainCam = nullptr;

  int zoomOutMax = 30;
  int zoomInMin = 12;
  Rect bound;
  float dragThresholdCM = 0.5f;

  bool movingFix = true;   // The player can neither zoom, pan nor tap.
  bool capturing = false;  // Taps only pick a cat to follow.
  bool isCtrling = false;  // A facility's window is open: presses only collect bubbles.
  Object* follow = nullptr;

 private:
  void OnFrame() override;

  void RazerPartyDistanceCheck();
  void ZoomControlByMouse();
  void ZoomMoveControlByTouch();

  void CollectUnderPress();
  bool Pinch();
  void Drag();
  void Release();
  void Tap();
  void TapThing(Object& target);
  void TapCat(CatCtrl& cat);
  void TapBubble(MoneyPop& pop);
  void TapFacility(const CtrlParent& dev);
  void Collect(MoneyPop& pop, int meowsInTen);
  void HandBack(bool showUi);

  const std::vector<Collider*>& Hits();
  bool IsOverUi(Vec2 pixel) const;
  Vec2 PointerInWorld() const;
  float Clamped(float zoom) const;
  TutorialStep Step() const;

  bool isDrag_ = false;
  bool possible_ = true;  // No drag begins between a pinch and the lifting of every finger.
  bool clickedUI_ = false;
  bool heldStill_ = false;  // Until the pointer is lifted.
  Vec2 dragStart_;
  Vec2 camOrigin_;  // The point of the world that a drag keeps under the finger.
  std::vector<Collider*> hits_;

  REFERENCES(razerParty, tuto, tm, mpm, ui, missionManager, om, lm, ctrlWindow, camFocus, catSound,
             mainCam);
};

}  // namespace tovalin
