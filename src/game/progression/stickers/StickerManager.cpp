/*
 * Sells sticker packs for stars and lets a player look through them or pick a sticker for a
 * wallpaper. StickerShopUI draws a row per pack from the saved pack data and the star count, and
 * OpenPack brings up the matching page in StickerPackUI. The close button of the list doubles as
 * the mode: ShopInventoryOpen shows it in the editor, and OpenPack reads it to decide whether the
 * stickers take taps. A picked sticker travels through the page's listener to the
 * WallpaperManager, and then both windows hide.
 */
#include "game/progression/stickers/StickerManager.h"

#include <algorithm>
#include <string>

#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/foundation/sound/SoundClick.h"
#include "game/foundation/text/StringManager.h"
#include "game/progression/collection/CollectManager.h"
#include "game/progression/collection/CollectRow.h"
#include "game/progression/stickers/StickerArt.h"
#include "game/progression/stickers/StickerBuyDataManager.h"
#include "game/progression/wallpaper/WallpaperManager.h"

namespace tovalin {
namespace {

std::string Stars(int stars) { return "<sprite=7> " + std::to_string(stars); }

}  // namespace

// Clearing comes first because OpenPack arms a page again on each visit in the editor; without it,
// a second visit would make one tap report its sticker twice. An empty listener leaves the buttons
// cleared.
void StickerPackShow::SettingStickerListener(const Listener& listener) {
  for (int j = 0; j < std::ssize(stickerBtns); ++j) {
    Button* button = stickerBtns[j];
    button->onClick.Clear();
    if (!listener) continue;
    button->onClick.Add([this, listener, j] {
      // The picture is read at the tap, by the button's index, so stickerImgs needs an entry for
      // each button.
      listener(j, stickerImgs[j]->picture);
      if (spUI) spUI->Show(false);
      if (ssUI) ssUI->Show(false);
    });
  }
}

void StickerPackShow::RemoveStickerListener() { SettingStickerListener({}); }

void StickerPackUI::Show(bool shown) {
  bg->SetActive(shown);
  win->SetActive(shown);
}

void StickerPackUI::OnCreate() {
  Show(false);
  x->onClick.Add([this] { Close(); });
  // Gives each page the way back to this window, so that a pick can close it.
  for (StickerPackShow* page : stickerPackPages) page->spUI = this;
}

void StickerPackUI::Close() {
  sc->ClickSound(AudioClipType::Click_Close_Window);
  Show(false);
}

void StickerShopUI::Show(bool shown) {
  bg->SetActive(shown);
  win->SetActive(shown);
}

void StickerShopUI::OnCreate() {
  Show(false);
  x->onClick.Add([this] { Close(); });
  for (int j = 0; j < std::ssize(stickerPacks); ++j) {
    stickerPacks[j].btn->onClick.Add([this, j] { OpenPack(j); });
  }
}

void StickerShopUI::Close() {
  sc->ClickSound(AudioClipType::Click_Close_Window);
  Show(false);
}

void StickerShopUI::ShopInventoryOpen(bool shop, bool inEditor) {
  Show(true);
  isShopOpen = shop;
  icon->picture = iconSprites[shop ? 0 : 1];
  winTitle->SetText(sm->GetLang(shop ? "StickerStore" : inEditor ? "SelectSticker" : "HaveNow"));
  // OpenPack later reads this flag to tell picking from looking, so it has to be set before a row
  // is tapped.
  x->object().SetActive(inEditor);
  if (inEditor) SetStickerBuyAlert(false);
  Setting(isShopOpen);
}

void StickerShopUI::Setting(bool isShop) {
  const auto& packs = sbdm->stickerDataList;
  // Stops at the shorter of the two lists, so a row without data, or data without a row, is left
  // alone.
  for (int i = 0; i < std::ssize(stickerPacks) && i < std::ssize(packs); ++i) {
    const StickerData& pack = packs[i];
    StickerPack& row = stickerPacks[i];
    row.btn->interactable = isShop || pack.get;
    // Packs that cannot be opened here fade.
    row.img->color = Color{}.WithAlpha(row.btn->interactable ? 1 : 0.35f);
    // A price equal to the stars held is enough: with 30 stars a pack of 30 can be bought and one
    // of 31 cannot.
    row.has->interactable = isShop && !pack.get && gsl->data.star >= pack.star;
    row.has->object().SetActive(isShop);
    // A price means nothing where nothing is sold.
    row.star->object().SetActive(isShop);
    row.star->SetText(Stars(pack.star));
    row.hasText->SetText(sm->GetLang(pack.get ? "HaveNow" : "Buy"));
  }
  if (isShop && editorBtnColor) {
    // The way into the maker looks ready once some pack is owned, for only owned stickers can
    // go on a wallpaper.
    const bool owns = std::ranges::any_of(packs, [](const StickerData& pack) { return pack.get; });
    editorBtnColor->color = owns ? stickerHasColor : stickerDoesntHasColor;
  }
}

void StickerShopUI::SetStickerBuyAlert(bool active) {
  for (Object* alert : stickerEditorAlerts) alert->SetActive(active);
}

void StickerShopUI::OpenPack(int num) {
  // A row without a page of its own opens nothing.
  if (num < 0 || num >= std::ssize(spUI->stickerPackPages)) return;
  spUI->Show(true);
  spUI->title->SetText(stickerPacks[num].nameText->text());
  chagneSticker = [this](int id, Picture picture) { wm->StickerImageChange(id, picture); };
  const bool picking = x->object().activeSelf();
  for (int i = 0; i < std::ssize(spUI->stickerPackPages); ++i) {
    StickerPackShow& page = *spUI->stickerPackPages[i];
    page.object().SetActive(i == num);
    if (picking && i == num) {
      page.wm = wm;
      page.ssUI = this;
      page.SettingStickerListener(chagneSticker);
    } else {
      // Disarms the other pages, and in the shop this one too; otherwise a page armed on an
      // earlier visit from the editor would still change the wallpaper when tapped.
      page.RemoveStickerListener();
    }
  }
}

void StickerManager::OnCreate() {
  editorBtn->onClick.Add([this] { wm->OpenMaker(); });
}

// The checks come before any change, so a refused purchase leaves stars, labels and saves as they
// were. With 50 stars and a pack of 30, 20 stars remain and both labels show 20.
void StickerManager::BuySticker(int stickerId) {
  auto& packs = sbdm->stickerDataList;
  if (stickerId < 0 || stickerId >= std::ssize(packs)) return;
  StickerData& pack = packs[stickerId];
  // A reference, so the subtraction below reaches the game data that is saved.
  int& stars = gsl->data.star;
  if (stars < pack.star || pack.get) return;
  stars -= pack.star;
  star->SetText(Stars(stars));
  cm->collectWin->starPoint->SetText(Stars(stars));
  sc->ClickSound(AudioClipType::Motion_Make);
  pack.get = true;
  // Ownership and stars are saved by different managers, so both saves are needed, and both come
  // after the two values have changed.
  sbdm->SaveData();
  gsl->SaveGameData();
  // Redraws after the payment, so the other rows judge their prices by the stars that are left.
  shopInventoryUI->Setting(true);
  cm->CheckReward(CollectRow::StickersOwned);
  shopInventoryUI->SetStickerBuyAlert(true);
}

void StickerManager::Open() {
  // Leaving the game from the shop is no time away. The maker's close lets it count again.
  gsl->isCapture = true;
  ShopInventory(true);
  cm->Close();
  // CloseMenu looks at this flag: while the maker stays hidden, leaving the menu also dismisses
  // the wallpaper manager.
  wm->makerUI->SetActive(false);
  menuUI->SetActive(true);
  wm->titleText->SetText(gsl->stringManager->GetLang("StickerStore"));
  sc->ClickSound(AudioClipType::Click_Open_Window);
  star->SetText(Stars(gsl->data.star));
}

void StickerManager::ShopInventory(bool isShop) {
  // Outside the editor the list has no close button and its stickers cannot be picked.
  shopInventoryUI->ShopInventoryOpen(isShop, false);
  sc->ClickSound(AudioClipType::Click_Open_Window);
}

void StickerManager::CloseMenu() {
  shopInventoryUI->Show(false);
  shopInventoryUI->spUI->Show(false);
  menuUI->SetActive(false);
  sc->ClickSound(AudioClipType::Click_Close_Window);
  // Leaving the menu without entering the maker leaves the maker's backdrop too, and time away
  // counts again.
  if (!wm->makerUI->activeSelf()) wm->Dismiss();
}

}  // namespace tovalin
