#pragma once

#include "game/village/facilities/CtrlParent.h"

namespace tovalin {

// The massage parlour. There is one masseur for all the beds: every arrival sets him to work and
// every leave stops him.
class MsgCtrl : public CtrlParent {
 public:
  MsgCtrl();

  Animator* catAnim = nullptr;  // The masseur: "Idle" and "Massage".
  Object* catArm = nullptr;     // Shown while he kneads.

 private:
  void Arrive(CatCtrl* cat) override;
  void Leave(CatCtrl* cat) override;
  Routine CatGgok();

  REFERENCES(catAnim, catArm);
};

}  // namespace tovalin
