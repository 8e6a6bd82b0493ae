#pragma once

#include "engine/Component.h"

namespace tovalin {

class Animator;
class Button;
class Image;
class Label;

// One skill's row.
class SkillWinBlank : public Component {
 public:
  Button* infoBtn = nullptr;
  Image* icon = nullptr;
  Label* skillName = nullptr;
  Animator* anim = nullptr;  // Has the state "LevelUp".
  Label* skillLevel = nullptr;
  Object* locked = nullptr;

 private:
  REFERENCES(infoBtn, icon, skillName, anim, skillLevel, locked);
};

// The panel that describes a skill. Its button closes it.
class InfoBlank : public Component {
 public:
  Button* btn = nullptr;
  Label* text = nullptr;

 private:
  REFERENCES(btn, text);
};

}  // namespace tovalin
