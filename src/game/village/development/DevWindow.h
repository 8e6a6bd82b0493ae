#pragma once

#include <array>
#include <string_view>

#include "engine/Component.h"
#include "game/village/facilities/FacilityIndex.h"

namespace tovalin {

class Animator;
class BuildDescWin;
class Button;
class CatWindow;
class CtrlWindow;
class DecoWin;
class DevBtn;
class DevDataManager;
class GameSaveLoad;
class Label;
class Money;
class SoundClick;
class StringManager;
class ToggleGroupColor;
class TotalManager;
class ToyWin;

// The list of the facilities, and the one way to build one. It also hosts the toy and decoration
// tabs, and lends them its popups and its make effect.
class DevWindow : public Component {
 public:
  // `num` is the tab.
  void Open(int num);
  void Close();

  // Pays for and builds a facility. False, with nothing changed, unless it is the next one and the
  // balance covers it.
  bool ClickBuildBtn(int devNum);

  // Refreshes the locks, the build buttons and the red dots.
  void SetAlert();
  // The same for every frame; only the dots while the list is closed.
  void SetAlertPerSec();

  void ChangeText();

  void SetInfoWin(std::string_view itemName, std::string_view descText);
  void OpenInfo();
  void OpenDescWin();
  void CloseDescWin();
  // Hides the make effect after some game time.
  Routine EffectOff(float time);

  Object* devWin = nullptr;
  Object* bg = nullptr;
  Button* x = nullptr;
  ToggleGroupColor* toggle = nullptr;
  std::array<DevBtn*, facility::kCount> devList{};
  // The title, the decoration tab, the help's title, a help button, the help, the facility tab, the
  // toy tab and the other help button.
  std::array<Label*, 8> texts{};

  Button* dev = nullptr;  // Opens the list.
  Object* devAlert = nullptr;
  Object* directoryAlert = nullptr;  // On the facility tab.

  Object* infoWin = nullptr;  // Describes one toy or decoration.
  Button* infoX = nullptr;
  Label* infoItemNameText = nullptr;
  Label* infoText = nullptr;
  Object* toyDescWin = nullptr;  // The help on both.
  Animator* makeToyDecoEffect = nullptr;

  GameSaveLoad* gsl = nullptr;
  DevDataManager* ddm = nullptr;
  Money* money = nullptr;
  TotalManager* tm = nullptr;
  CtrlWindow* ctrlWin = nullptr;
  BuildDescWin* buildDescWin = nullptr;
  CatWindow* catWin = nullptr;
  ToyWin* toyWin = nullptr;
  DecoWin* decoWin = nullptr;
  SoundClick* sc = nullptr;
  StringManager* sm = nullptr;

 private:
  REFERENCES(devWin, bg, x, toggle, devList, texts, dev, devAlert, directoryAlert, infoWin, infoX,
             infoItemNameText, infoText, toyDescWin, makeToyDecoEffect, gsl, ddm, money, tm,
             ctrlWin, buildDescWin, catWin, toyWin, decoWin, sc, sm);

  void OnCreate() override;
  void OnStart() override;

  int NextToBuild() const;
  bool CanPayForAny() const;
  void ChooseRow(int devNum);
  void ShowRow(int devNum);
  void ShowDots(bool buildable);
};

}  // namespace tovalin
