#pragma once

#include <string_view>

#include "engine/Component.h"

namespace tovalin {

class Animator;
class Label;
class Particles;
class StringManager;

// The banner that names a newly adopted cat.
class CatMadeCtrl : public Component {
 public:
  void Made(std::string_view name);
  void CloseAnim();
  // The banner has nothing to look up and closes by its animation alone.
  void Find() {}
  void CloseAct() {}

  StringManager* sm = nullptr;
  Animator* anim = nullptr;  // "Made" and "CloseMade".
  Particles* pangEffect = nullptr;
  Label* catName = nullptr;
  Label* desText = nullptr;
  bool made = false;

 private:
  REFERENCES(sm, anim, pangEffect, catName, desText);
};

}  // namespace tovalin
