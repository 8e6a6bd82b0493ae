#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/draw/Picture.h"
#include "game/progression/toys/ToyDecoDataManager.h"

namespace tovalin {

class DecoWin;
class DevWindow;
class GameSaveLoad;
class MoneyCalVal;
class SoundClick;
class SquareCtrl;
class StringManager;
class TotalManager;
class Toy;
class ToyBlank;

// The toy tab of the facility list.
class ToyWin : public Component {
 public:
  // Toys from this one on wait for the restaurant.
  static constexpr int kFirstLateToy = 6;
  static constexpr int kDevForLateToys = 5;

  void Setting();
  // Makes the toy, or raises its level, when its parts cover the next level.
  void LevelUp(int num);
  void Show(int num);
  void Show(int num, bool on);
  void OpenInfoWin(int i);
  void AddParts(int toyId, int parts);

  // Lights the dots when on; off, it puts out the tab's and leaves the list's alone.
  void SetAlert(bool on);
  // Works `alert` out, and that of the decorations, without touching a dot.
  void SetAlert();

  static int GetSquareNum(int num) { return num >= kFirstLateToy ? 1 : 0; }
  static int GetToyNum(int num) { return num >= kFirstLateToy ? num - kFirstLateToy : num; }
  // The bonuses of every level, one block a level.
  std::string InfoText(int num) const;

  bool alert = false;  // Some toy can be levelled up.

  StringManager* sm = nullptr;
  DecoWin* decoWin = nullptr;
  DevWindow* devWin = nullptr;
  SoundClick* sc = nullptr;
  TotalManager* tm = nullptr;
  MoneyCalVal* mcv = nullptr;
  GameSaveLoad* gsl = nullptr;
  ToyDecoDataManager* tddm = nullptr;
  std::array<ToyBlank*, ToyDecoDataManager::toyTotal> blanks{};
  Picture show;
  Picture unshown;
  Object* devAlert = nullptr;
  Object* directoryAlert = nullptr;

 private:
  void OnStart() override;
  Toy& ToyObject(int num) const;
  bool Unlocked(int num) const;

  REFERENCES(sm, decoWin, devWin, sc, tm, mcv, gsl, tddm, blanks, devAlert, directoryAlert);
};

}  // namespace tovalin
