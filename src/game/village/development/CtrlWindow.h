#pragma once

#include <array>

#include "engine/Component.h"
#include "game/foundation/money/LimitVal.h"
#include "game/village/development/HoldRepeat.h"
#include "game/village/development/SkillDataList.h"

namespace tovalin {

class Button;
class CameraZoomMove;
class CollectManager;
class DevDataManager;
class GameSaveLoad;
class Label;
class MissionManager;
class Money;
class SkillBlank;
class SoundClick;
class Star;
class StringManager;
class TotalManager;
class Tutorial;
class ZUVReviewManager;

// The window in which one built facility is developed. Every level, grade and star in the game is
// raised through it, also while it is closed. `skillNum` is a `DevTrack`.
class CtrlWindow : public Component {
 public:
  CtrlWindow();

  // Holds the camera on the facility until the window closes.
  void Open(int facility, bool sound);
  void Close(bool sound);

  // A tap on a row's button, and the two ends of holding it.
  void Click(int skillNum) { SkillLevelUp(devNum, skillNum); }
  void DragStart(int skillNum);
  void DragEnd() { hold_.Stop(); }

  // Pays for and raises a track of a built facility if that is allowed now. A grade or a star
  // closes the window to make way for its show.
  void SkillLevelUp(int facility, int skillNum);

  // Both do nothing while the window is closed. The second is cheap enough for every frame.
  void SkillSlotSetting();
  void ButtonClickableUpdate();

  // The marker by the facility's name plate, which tells that a grade or a star is waiting.
  void SetWorldUISkillUpAvailable(int facility);

  void ChangeText();

  int devNum = 0;  // The facility that is shown.

  Object* window = nullptr;
  Object* groundUI = nullptr;  // The name plates, which an upgrade show hides.
  Label* devName = nullptr;
  Label* secMoney = nullptr;
  Star* stars = nullptr;
  std::array<Button*, 2> arrowBtn{};  // To the previous facility and to the next.
  Button* x = nullptr;
  std::array<SkillBlank*, DevTrack::kCount> skillList{};
  // The arrows' captions, the buttons' captions, the tracks' names and the two requirements'.
  std::array<Label*, 10> texts{};

  StringManager* sm = nullptr;
  GameSaveLoad* gsl = nullptr;
  Money* money = nullptr;
  DevDataManager* devDataManager = nullptr;
  TotalManager* tm = nullptr;
  CameraZoomMove* cam = nullptr;
  SoundClick* sc = nullptr;
  Tutorial* tuto = nullptr;
  MissionManager* mm = nullptr;
  CollectManager* cm = nullptr;
  ZUVReviewManager* rm = nullptr;

 private:
  REFERENCES(window, groundUI, devName, secMoney, stars, arrowBtn, x, skillList, texts, sm, gsl,
             money, devDataManager, tm, cam, sc, tuto, mm, cm, rm);

  void OnCreate() override;

  void AdvanceTutorial();
  void ShowIncome();
  void ShowLevelRow(SkillBlank& row);
  void ShowFreeRow(SkillBlank& row, int skillNum, float factor);

  void RaiseLevel(int facility);
  void RaiseGrade(int facility);
  void RaiseStars(int facility);
  Routine MakeWayForShow();

  HoldRepeat hold_;
  LimitVal makeMoneyNow_;
};

}  // namespace tovalin
