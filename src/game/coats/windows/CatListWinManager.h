#pragma once

#include <array>
#include <vector>

#include "engine/Component.h"
#include "engine/skeleton/Skin.h"
#include "game/coats/CatKind.h"

namespace tovalin {

class CatCtrl;
class CatDetailWindow;
class CatListBlank;
class Label;
class StringManager;
struct Rig;

// The grid of the player's cats, in the order in which they came into the village in this run.
class CatListWinManager : public Component {
 public:
  // The places in `texts`. All but the first two are in the detail window.
  enum Text {
    kTab,
    kNoCats,
    kDetailTitle,
    kCatTalk,
    kConsent,
    kFindCaption,
    kChangeCaption,
    kFixedCaption,
    kTextCount,
  };

  void Open();
  // `catNum` is the place among the kind's owned coats, or -1 for a special cat.
  void AddCat(int catID, int catNum, bool rare, SkinRef skin, CatCtrl* cat);
  // Shows the rows that hold cats, and the one where the next will go.
  void SetPosForBlank();
  void ShowCat(CatListBlank* blank);
  void ChangeText();

  const Rig& AssetOf(int catID) const;

  int catBlankCnt = 0;    // The slots that are filled.
  int widthLimitNum = 4;  // Slots to a row.

  CatDetailWindow* detailWin = nullptr;
  StringManager* sm = nullptr;
  Object* noCatText = nullptr;
  std::vector<CatListBlank*> catBlankList;
  std::array<const Rig*, kCatKindCount> catAssetImages{};
  std::array<const Rig*, kSpecialCatCount> catAssetImagesSpecial{};
  std::array<Label*, kTextCount> texts{};

 private:
  REFERENCES(detailWin, sm, noCatText, catBlankList, catAssetImages, catAssetImagesSpecial, texts);
};

}  // namespace tovalin
