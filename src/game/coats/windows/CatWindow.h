#pragma once

#include <array>
#include <string>

#include "engine/Component.h"
#include "game/coats/CatKind.h"
#include "game/foundation/money/LimitVal.h"

namespace tovalin {

class AddCatEnergy;
class Button;
class CatAddBtn;
class CatDataManager;
class CatWindowPreview;
class GameSaveLoad;
class Label;
class Money;
class MoneyCalVal;
class RareCatWin;
class ScrollList;
class SkillWinManager;
class SoundClick;
class SpawnCat;
class StringManager;
class ToggleGroupColor;
class TotalManager;

// The window in which cats are invited, one row to a kind. Kinds open as facilities are built.
class CatWindow : public Component {
 public:
  // The places in `textSetting`.
  enum Text {
    kInviteTab,
    kRerollCaption,
    kOddsCaption,
    kInviteHint,
    kOddsTitle,
    kOddsByChance,
    kOddsForSure,
    kRareTitle,
    kRareCoatHeading,
    kRareSureHeading,
    kRareForSure,
    kRareVaried,
    kRarePlain,
    kTextCount,
  };

  // `num` is the tab.
  void Open(int num, bool withSound);
  void Close();
  void OpenRareCatInfo();
  void CloseRareCatInfo();

  // The one check behind a row's button, its action and the red dots.
  bool CanInvite(int kind) const;
  // Pays for the cat on offer and brings it into the village. Does nothing unless `CanInvite`.
  void Invite(int kind);
  // Whether the live cats, those of the packages included, are fewer than the cap.
  bool MaxCheck() const;
  int CoatCount(int kind) const;

  bool CheckOpenCat(int catNum) const { return catNum <= GetOpenCatEndNum(); }
  // The facility that opens a kind, the kind that a facility opens, and the last open kind. Each is
  // -1 when there is none.
  static int CheckOpenDevNum(int catNum);
  static int CheckOpenCatNum(int devNum);
  int GetOpenCatEndNum() const;

  void SettingFirst() { SetAlert(); }
  // Refreshes the rows, their buttons and the red dots.
  void SetAlert();
  // Called in every frame. While the window is closed it only sees to the dots.
  void SetAlertPerSec();
  void ChangeNeedMoneyText();
  void SettingCatMax();
  void ChangeCatCnt(int cnt, int catNum);
  void ChangeText();

  CatWindowPreview* cwp = nullptr;
  RareCatWin* rcw = nullptr;
  AddCatEnergy* ace = nullptr;
  SkillWinManager* swm = nullptr;
  CatDataManager* cdm = nullptr;
  SpawnCat* spawnCat = nullptr;
  TotalManager* tm = nullptr;
  GameSaveLoad* gsl = nullptr;
  Money* money = nullptr;
  MoneyCalVal* moneyCalVal = nullptr;
  StringManager* sm = nullptr;
  SoundClick* sc = nullptr;

  Button* cat = nullptr;  // In the main interface, with its red dot `catAlert`.
  Object* catAlert = nullptr;
  Object* window = nullptr;
  Object* bg = nullptr;
  Button* x = nullptr;
  ToggleGroupColor* toggle = nullptr;
  Object* directoryAlert = nullptr;  // The red dot of the first tab.
  Object* catChangeAlert = nullptr;  // Marks the re-roll button when the energy is full.
  Object* rareCatInfoWin = nullptr;
  Label* maxTextTop = nullptr;
  ScrollList* rowList = nullptr;  // Scrolls the rows.
  std::array<CatAddBtn*, kCatKindCount> catAddBtn{};
  std::array<Label*, kTextCount> textSetting{};

  bool makablePerSec = false;  // Whether the dots last found a cat to invite.

 private:
  REFERENCES(cwp, rcw, ace, swm, cdm, spawnCat, tm, gsl, money, moneyCalVal, sm, sc, cat, catAlert,
             window, bg, x, toggle, directoryAlert, catChangeAlert, rareCatInfoWin, maxTextTop,
             rowList, catAddBtn, textSetting);

  void OnStart() override;

  void PrepareOffers();
  void RevealNewKind();
  // Both counts of the cats are below the cap.
  bool HasRoom() const;
  void WriteRow(int kind, LimitVal price);
  void RefreshDots();
  std::string LockText(int kind) const;
};

}  // namespace tovalin
