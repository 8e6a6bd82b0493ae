/*
 * Components with public fields for a scene to set. They hold data and no logic, except that
 * FindCus hides its alert on creation.
 */
#pragma once

// Views that scenes may use and that the game does not drive.

#include "engine/Object.h"

namespace tovalin {

class Animator;
class Box;
class Button;
class CtrlParent;
class Image;
class Label;

class SkillSlot : public Component {
 public:
  Image* icon = nullptr;
  Object* alert = nullptr;
  Button* btn = nullptr;
};

class GUIMoney : public Component {
 public:
  CtrlParent* levelUp = nullptr;
  bool shouldLevelUp = false;
  Box* bar = nullptr;
  Vec2 pos;
  Label* text = nullptr;
  Animator* anim = nullptr;
};

class FindCus : public Component {
 public:
  Button* findCusBtn = nullptr;
  Animator* findInfo = nullptr;
  Object* findAlert = nullptr;

 private:
  REFERENCES(findAlert);

  // The alert starts hidden however the scene left it. The pointer is used unchecked, so it must
  // be set before this runs.
  void OnCreate() override { findAlert->SetActive(false); }
};

class EventCtrl : public Component {
 public:
  int eventNum = -1;
  int clickMax = 9;
};

class CharMaker : public Component {};

}  // namespace tovalin
