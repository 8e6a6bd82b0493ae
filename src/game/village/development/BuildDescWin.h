#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/draw/Picture.h"
#include "game/coats/CatKind.h"
#include "game/village/facilities/FacilityIndex.h"

namespace tovalin {

class Box;
class Button;
class ClickEffect;
class DevDataManager;
class DevWindow;
class GameSaveLoad;
class Image;
class Label;
class ServiceQuickManager;
class StringManager;

// Shows a facility before it is built: what it earns, what it costs and the gift that it brings.
class BuildDescWin : public Component {
 public:
  void Open(int devNum);
  void Close();

  // Gems, room for more cats and, `withCat`, a new kind of cat.
  void SetGift(bool withCat, int jew, int catCnt, int catImgNum);

  Object* win = nullptr;
  Object* bg = nullptr;
  Button* x = nullptr;
  Label* devName = nullptr;
  Image* icon = nullptr;
  std::array<Picture, facility::kCount> iconImgList;
  Label* devSecMoney = nullptr;
  Label* devNeedMoney = nullptr;
  Button* buildBtn = nullptr;
  Label* buildBtnText = nullptr;

  Label* devBuildGift = nullptr;
  Box* devBuildGiftRect = nullptr;
  std::array<Vec2, 2> giftPos;  // Beside a cat, and alone.
  Object* catImg = nullptr;
  std::array<Object*, kCatKindCount> catImgList{};  // Under `catImg`; one shows at a time.

  StringManager* sm = nullptr;
  GameSaveLoad* gsl = nullptr;
  DevDataManager* ddm = nullptr;
  DevWindow* devWin = nullptr;
  ServiceQuickManager* sqm = nullptr;
  ClickEffect* ce = nullptr;

 private:
  REFERENCES(win, bg, x, devName, icon, devSecMoney, devNeedMoney, buildBtn, buildBtnText,
             devBuildGift, devBuildGiftRect, catImg, catImgList, sm, gsl, ddm, devWin, sqm, ce);

  void OnCreate() override;
  void OnFrame() override;

  void Build();

  int devNum_ = 0;
};

}  // namespace tovalin
