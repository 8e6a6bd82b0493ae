/*
 * Fills the list's slots from the front as cats arrive, and passes a chosen slot to the detail
 * window. `catBlankCnt` is both the number of filled slots and the index of the next free one.
 */
#include "game/coats/windows/CatListWinManager.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/coats/windows/CatDetailWindow.h"
#include "game/coats/windows/CatListBlank.h"
#include "game/foundation/text/StringManager.h"

namespace tovalin {
namespace {

constexpr std::array<std::string_view, CatListWinManager::kTextCount> kTextKeys{
    "InvitedCats", "NeedToInviteCat", "CatDetail",  "CatListCatTalk",
    "Consensus",   "CatNowPos",       "CoatChange", "CantChangeCoat"};

}  // namespace

void CatListWinManager::Open() { noCatText->SetActive(catBlankCnt == 0); }

void CatListWinManager::AddCat(int catID, int catNum, bool rare, SkinRef skin, CatCtrl* cat) {
  // `at` throws when every slot is taken, before anything has changed.
  CatListBlank& slot = *catBlankList.at(catBlankCnt);
  slot.SetCatImage(AssetOf(catID), std::move(skin));
  slot.catID = catID;
  slot.catNum = catNum;
  slot.rare = rare;
  slot.cat = cat;
  // The slot takes the old count, so the first cat gets 0.
  slot.blankNum = catBlankCnt++;
  slot.alert->SetActive(rare);
  slot.button->interactable = true;
  SetPosForBlank();
}

void CatListWinManager::SetPosForBlank() {
  // With rows of 4, 3 cats show 4 slots, while 4 cats already show 8.
  const int shown = (catBlankCnt / widthLimitNum + 1) * widthLimitNum;
  for (int i = 0; i < std::ssize(catBlankList); ++i) catBlankList[i]->SetActive(i < shown);
}

void CatListWinManager::ShowCat(CatListBlank* blank) { detailWin->Open(blank); }

void CatListWinManager::ChangeText() {
  for (int i = 0; i < kTextCount; ++i) texts[i]->SetText(sm->GetLang(kTextKeys[i]));
}

// Negative ids are special cats, with rigs in their own array.
const Rig& CatListWinManager::AssetOf(int catID) const {
  return catID < 0 ? *catAssetImagesSpecial.at(SpecialIndex(catID)) : *catAssetImages.at(catID);
}

}  // namespace tovalin
