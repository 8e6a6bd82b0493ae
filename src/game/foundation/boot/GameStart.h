#pragma once

#include <array>

#include "engine/Component.h"

namespace tovalin {

class Animator;
class CameraZoomMove;
class GameSaveLoad;
class LetterManager;
class Particles;
class TestCheck;
class Tutorial;

// The title. It holds the camera until the first tap, flies it into the village, brings in the
// interface, starts the tutorial if that is still to do, and then removes itself.
class GameStart : public Component {
 public:
  enum Logo { kKorean, kLatin, kJapanese, kRussian, kLogoCount };

  void GameStartEffect();
  void ShowUI();

  TestCheck* tc = nullptr;
  GameSaveLoad* gsl = nullptr;
  LetterManager* lm = nullptr;
  Tutorial* tuto = nullptr;
  CameraZoomMove* cam = nullptr;
  Animator* ui = nullptr;
  Object* worldUI = nullptr;
  Animator* animLogo = nullptr;  // With the trigger "FadeOut".
  Particles* startEffect = nullptr;
  std::array<Object*, kLogoCount> logoTitle{};

  Vec2 camStartFocusPoint;
  float zoom = 20;  // After the flight.
  float camFirstMoveTime = 1;
  bool effectStart = false;  // The first tap has been taken.

 private:
  void OnStart() override;
  void OnFrame() override;

  void Land();

  REFERENCES(tc, gsl, lm, tuto, cam, ui, worldUI, animLogo, startEffect, logoTitle);
};

}  // namespace tovalin
