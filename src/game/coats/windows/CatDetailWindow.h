#pragma once

#include "engine/Component.h"
#include "engine/skeleton/Skin.h"

namespace tovalin {

class AddCatEnergy;
class Button;
class CameraZoomMove;
class CatDataManager;
class CatListBlank;
class CatListWinManager;
class CatWindow;
class GameSaveLoad;
class Particles;
class Skeleton;
class SoundClick;
struct Rig;

// One of the player's cats, close up: its coat can be changed for energy, and it can be found in
// the village. Rare coats and special cats stay as they are.
class CatDetailWindow : public Component {
 public:
  void Open(CatListBlank* blank);
  void Close();
  void SetCatImage(const Rig& asset, SkinRef skin);

  void SetChangeBtnAvailable();
  void ChangeCatSkinNum();
  // Closes the windows and puts the view on the cat.
  void ShowCat();

  // Rolls owned coat `catNum` of kind `i` anew and puts it on the shown cat, wherever that is seen.
  // It neither charges nor saves.
  void SetRandomCatSkin(int i, int catNum);
  // Rolls rare numbers into that coat, leaving its flag alone, and dresses nobody.
  SkinRef GetRareCatSkin(int i, int catNum);

  CatListBlank* nowBlank = nullptr;
  int blankNum = -1;

  AddCatEnergy* ace = nullptr;
  CatListWinManager* clwm = nullptr;
  CatWindow* catWin = nullptr;
  CatDataManager* cdm = nullptr;
  CameraZoomMove* cam = nullptr;
  GameSaveLoad* gsl = nullptr;
  SoundClick* sc = nullptr;

  Object* win = nullptr;
  Skeleton* catImage = nullptr;
  Particles* starEffect = nullptr;
  Button* changeSkinBtn = nullptr;
  Object* ableText = nullptr;
  Object* disableText = nullptr;

 private:
  REFERENCES(ace, clwm, catWin, cdm, cam, gsl, sc, win, catImage, starEffect, changeSkinBtn,
             ableText, disableText);

  bool HasChangeableCoat() const;
  bool CanChangeCoat() const;
  SkinRef Reroll(int kind, int catNum, bool rare);
};

}  // namespace tovalin
