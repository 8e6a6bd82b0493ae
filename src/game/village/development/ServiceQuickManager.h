#pragma once

#include "engine/Component.h"

namespace tovalin {

class BuildDescWin;
class DevDataManager;
class DevWindow;
class NextToDo;
class StringManager;

// The quick build button. It names the next facility, lights up when that can be paid and opens the
// build window; once all are built it is gone.
class ServiceQuickManager : public Component {
 public:
  // Shows facility `num`, or nothing if there is no such facility.
  void Setting(int num);
  void RefreshSetting();
  void QuickButtonCheck(bool clicked);

  // Builds the facility that is shown, if it can be paid.
  void ClickQuickBtn();

  int quickNumDev = -1;  // The facility that is shown.
  bool animEnd = true;   // The face changes only while its animator rests.

  NextToDo* quickWin = nullptr;
  DevWindow* devWin = nullptr;
  BuildDescWin* bdw = nullptr;
  DevDataManager* ddm = nullptr;
  StringManager* sm = nullptr;

 private:
  REFERENCES(quickWin, devWin, bdw, ddm, sm);

  void OnCreate() override;
  // The language may have changed meanwhile.
  void OnEnable() override { RefreshSetting(); }

  bool isOnPrev_ = false;  // Whether it could be paid at the last check.
};

}  // namespace tovalin
