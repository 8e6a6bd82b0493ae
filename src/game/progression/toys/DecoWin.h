#pragma once

#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/draw/Picture.h"
#include "game/progression/toys/ToyDecoDataManager.h"

namespace tovalin {

class DevWindow;
class GameSaveLoad;
class SoundClick;
class StringManager;
class TotalManager;
class ToyBlank;

// The decoration tab of the facility list. Decoration n stands on facility n.
class DecoWin : public Component {
 public:
  void Setting();
  // Makes the decoration, or raises its level, when its parts cover the next level.
  void LevelUp(int num);
  void Show(int num);
  void Show(int num, bool on);
  void OpenInfoWin(int i);
  void AddParts(int toyId, int parts);

  // Lights the dots when on; off, it puts out the tab's and leaves the list's alone.
  void SetAlert(bool on);
  // Works `alert` out without touching a dot.
  bool SetAlertForToyWin();

  // The bonuses of every level, one block a level.
  std::string InfoText(int num) const;

  bool alert = false;  // Some decoration can be levelled up.

  StringManager* sm = nullptr;
  DevWindow* devWin = nullptr;
  SoundClick* sc = nullptr;
  GameSaveLoad* gsl = nullptr;
  TotalManager* tm = nullptr;
  ToyDecoDataManager* tddm = nullptr;
  std::array<ToyBlank*, ToyDecoDataManager::decoTotal> blanks{};
  Picture show;
  Picture unshown;
  Object* devAlert = nullptr;
  Object* directoryAlert = nullptr;

 private:
  void OnStart() override;
  bool CanLevelUp(int num) const;

  REFERENCES(sm, devWin, sc, gsl, tm, tddm, blanks, devAlert, directoryAlert);
};

}  // namespace tovalin
