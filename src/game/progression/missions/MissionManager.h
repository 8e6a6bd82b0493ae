#pragma once

#include <array>

#include "engine/Component.h"

namespace tovalin {

class Button;
class CaptureWindow;
class ClickEffect;
class CollectManager;
class GameSaveLoad;
class Label;
class MissionDataManager;
class MissionWindow;
class MoneyCalVal;
class SoundClick;
class StringManager;
enum class MissionCode;

// Takes the game's reports of what the player did, and runs the mission window. Clearing the
// current mission pays one skill point and moves on to the next; after the last the list starts
// again.
class MissionManager : public Component {
 public:
  // Every event that missions count arrives here.
  void MissionClearCheck(MissionCode missionCode, int targetNum, int actCnt);

  void Open();
  void Close();

  // The clear button's action, which is only pressable while the mission is met.
  void ClearMission();
  // For tools: the same as clearing, and clearing backwards, which also pays a point.
  void NextMission() { ClearMission(); }
  void PrevMission();

  // Shows the current mission, its progress and whether it can be cleared, and lights the dots.
  void SetMissionWindow();
  void SetNextMission() { SetMissionWindow(); }
  void SetAlert(bool isOn);
  // A mission pays only its point, so there is no gift to prepare.
  void MissionClearGiftSetting() {}

  void ChangeText();

  ClickEffect* ce = nullptr;
  MoneyCalVal* moneyCalVal = nullptr;
  MissionWindow* missionWindow = nullptr;
  MissionDataManager* missionDataManager = nullptr;
  Button* missionBtn = nullptr;
  Object* alert = nullptr;  // The mission button's dot.
  SoundClick* sc = nullptr;
  std::array<Label*, 2> texts{};  // The window's title and the clear button's caption.
  CaptureWindow* cw = nullptr;
  CollectManager* cm = nullptr;
  GameSaveLoad* gsl = nullptr;
  StringManager* sm = nullptr;

 private:
  REFERENCES(ce, moneyCalVal, missionWindow, missionDataManager, missionBtn, alert, sc, texts, cw,
             cm, gsl, sm);

  void OnCreate() override;
  void OnStart() override;

  bool IsCurrent(int row) const;
  // Pays the current mission's point and goes one row on, or back.
  void Leave(bool forward);
  void ShowCaptureDots(bool shown) const;
};

}  // namespace tovalin
