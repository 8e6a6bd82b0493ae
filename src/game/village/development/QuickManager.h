#pragma once

#include "engine/Component.h"
#include "game/village/development/HoldRepeat.h"

namespace tovalin {

class CtrlWindow;
class DevDataManager;
class GameSaveLoad;
class Label;
class NextToDo;
class QuickSkillManager;
class ServiceQuickManager;
class SoundClick;
class StringManager;

// The quick level-up button. It offers the cheapest level that can be paid now; a tap buys it, and
// holding buys one after another.
class QuickManager : public Component {
 public:
  QuickManager();

  // Both choose anew what to offer. The first is for every frame, and leaves a resting face alone.
  void Setting();
  void SettingByChanged();

  void ClickQuickBtn();
  void DragStart();
  void DragEnd() { hold_.Stop(); }

  // Shows a facility on the face for what can be paid, or on the other one.
  void SettingText(int facility, bool able);
  void ChangeText();

  int num = -1;         // The facility that is shown, and that a tap raises.
  bool animEnd = true;  // The face changes only while its animator rests.

  NextToDo* quickWin = nullptr;
  Label* holdDownBtnText = nullptr;  // The hint for a player who taps again and again,
  Object* holdDownHint = nullptr;    // and its bubble.

  QuickSkillManager* qsm = nullptr;
  ServiceQuickManager* sqm = nullptr;
  CtrlWindow* ctrlWin = nullptr;
  DevDataManager* ddm = nullptr;
  GameSaveLoad* gsl = nullptr;
  StringManager* sm = nullptr;
  SoundClick* sc = nullptr;

 private:
  REFERENCES(quickWin, holdDownBtnText, holdDownHint, qsm, sqm, ctrlWin, ddm, gsl, sm, sc);

  enum class Cause { Frame, Change, Tap };
  struct Offer {
    int facility = -1;
    int choices = 0;  // How many facilities could be raised.

    bool Exists() const { return choices > 0; }
  };

  void OnDisable() override;

  void Check(Cause cause);
  bool RaiseShown();
  Offer Cheapest() const;
  void TurnFace(const Offer& offer, Cause cause);

  void CountTap();
  Routine ForgetTaps();
  Routine ShowHint();

  HoldRepeat hold_;
  bool isOnPrev_ = false;  // Whether the last check had an offer.
  int clickCnt_ = 0;
};

}  // namespace tovalin
