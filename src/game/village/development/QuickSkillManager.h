#pragma once

#include "engine/Component.h"

namespace tovalin {

class Animator;
class CtrlWindow;
class DevDataManager;
class GameSaveLoad;
class Label;

// The quick grade button, which appears after the tutorial whenever a facility has earned a grade.
class QuickSkillManager : public Component {
 public:
  // Shows whether a grade is waiting; with `click` it takes that grade first.
  void SetQuick(bool click);

  int devNum = 0;  // The facility whose turn it is.

  Label* text = nullptr;
  Animator* anim = nullptr;  // "Able" and "Unable".
  CtrlWindow* ctrlWin = nullptr;
  DevDataManager* ddm = nullptr;
  GameSaveLoad* gsl = nullptr;

 private:
  REFERENCES(text, anim, ctrlWin, ddm, gsl);

  bool IsDue(int facility) const;
  bool ChooseFirstDue();
};

}  // namespace tovalin
