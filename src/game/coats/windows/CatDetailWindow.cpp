/*
 * Shows the cat of one list slot and re-rolls its coat. Open remembers the slot, and the later
 * actions work on it through `nowBlank` until ShowCat lets it go. A re-roll overwrites the numbers
 * in the cat's owned record and then dresses the preview, the village cat and the list slot alike.
 */
#include "game/coats/windows/CatDetailWindow.h"

#include "base/Random.h"
#include "engine/draw/Particles.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Button.h"
#include "game/coats/AddCatEnergy.h"
#include "game/coats/Coat.h"
#include "game/coats/windows/CatListBlank.h"
#include "game/coats/windows/CatListWinManager.h"
#include "game/coats/windows/CatWindow.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/foundation/sound/SoundClick.h"
#include "game/village/camera/CameraZoomMove.h"
#include "game/village/cats/CatCtrl.h"
#include "game/village/cats/CatDataManager.h"

namespace tovalin {
namespace {

constexpr std::array<std::string_view, 3> kPoses{"Idle_Act", "LayDown_Act", "Sit_Act"};
constexpr int kCloseUpZoom = 10;

}  // namespace

// The slot is stored before the button is refreshed, because the checks read it.
void CatDetailWindow::Open(CatListBlank* blank) {
  sc->ClickSound(AudioClipType::Click_Open_Window);
  win->SetActive(true);
  nowBlank = blank;
  blankNum = blank->blankNum;
  SetCatImage(clwm->AssetOf(blank->catID), blank->skin);
  SetChangeBtnAvailable();
}

void CatDetailWindow::Close() {
  win->SetActive(false);
  sc->ClickSound(AudioClipType::Click_Close_Window);
}

void CatDetailWindow::SetCatImage(const Rig& asset, SkinRef skin) {
  catImage->SetRig(&asset);
  catImage->SetSkin(std::move(skin));
  catImage->Play(Track::Body, random().Pick(kPoses), Loop::Yes);
}

// Special cats fail here even when `rare` is false.
bool CatDetailWindow::HasChangeableCoat() const {
  return nowBlank && IsOrdinaryKind(nowBlank->catID) && !nowBlank->rare;
}

bool CatDetailWindow::CanChangeCoat() const {
  return HasChangeableCoat() && gsl->data.energy >= AddCatEnergy::kCoatChangeCost;
}

// The caption depends on the coat alone: with too little energy the button is off, yet `ableText`
// still shows.
void CatDetailWindow::SetChangeBtnAvailable() {
  changeSkinBtn->interactable = CanChangeCoat();
  ableText->SetActive(HasChangeableCoat());
  disableText->SetActive(!HasChangeableCoat());
}

// Checks again before acting, as the coat is rolled before the energy is spent. The button is
// refreshed last, when the cost may have put the next change out of reach.
void CatDetailWindow::ChangeCatSkinNum() {
  if (!CanChangeCoat()) return;
  sc->ClickSound(AudioClipType::Effect_Possitive);
  starEffect->Restart();
  SetRandomCatSkin(nowBlank->catID, nowBlank->catNum);
  ace->EnergyUse(AddCatEnergy::kCoatChangeCost);
  SetChangeBtnAvailable();
}

void CatDetailWindow::SetRandomCatSkin(int i, int catNum) {
  // The kind is tested first, so a special cat's -1 never reaches the list lookup.
  if (!IsOrdinaryKind(i) || cdm->catData.at(i).catSkinList.at(catNum).rare) return;
  const SkinRef coat = Reroll(i, catNum, /*rare=*/false);
  catImage->SetSkin(coat);
  nowBlank->cat->anim->SetSkin(coat);
  nowBlank->catImage->SetSkin(coat);
  // The slot keeps the new coat too, or reopening the window would show the old one.
  nowBlank->skin = coat;
}

SkinRef CatDetailWindow::GetRareCatSkin(int i, int catNum) {
  return IsOrdinaryKind(i) ? Reroll(i, catNum, /*rare=*/true) : nullptr;
}

// `numbers` refers to the owned record, so the roll changes it in place.
SkinRef CatDetailWindow::Reroll(int kind, int catNum, bool rare) {
  CoatNumbers& numbers = cdm->catData.at(kind).catSkinList.at(catNum).skinNum;
  RollCoat(kind, rare, random(), numbers);
  return ComposeCoat(clwm->AssetOf(kind), kind, rare, numbers);
}

void CatDetailWindow::ShowCat() {
  if (!nowBlank) return;
  win->SetActive(false);
  catWin->Close();
  // The cat's position is read before `nowBlank` is cleared.
  cam->FocusOn(nowBlank->cat->WorldPosition(), kCloseUpZoom);
  cam->FocusCancle(0);
  nowBlank = nullptr;
  blankNum = -1;
}

}  // namespace tovalin
