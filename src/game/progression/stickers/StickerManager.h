#pragma once

#include <array>
#include <functional>
#include <vector>

#include "base/Color.h"
#include "engine/Component.h"
#include "engine/draw/Picture.h"

namespace tovalin {

class Button;
class CollectManager;
class GameSaveLoad;
class Image;
class Label;
class SoundClick;
class StickerBuyDataManager;
class StickerPackUI;
class StickerShopUI;
class StringManager;
class WallpaperManager;

// One pack's page in the pack view: a button for each of its stickers.
class StickerPackShow : public Component {
 public:
  // Told the sticker's place in its page and its picture.
  using Listener = std::function<void(int, Picture)>;

  // A tap on a sticker tells `listener` and then closes the pack view and the list. Without a
  // listener the stickers are only shown.
  void SettingStickerListener(const Listener& listener);
  void RemoveStickerListener();

  WallpaperManager* wm = nullptr;
  std::vector<Button*> stickerBtns;
  std::vector<Image*> stickerImgs;
  StickerShopUI* ssUI = nullptr;
  StickerPackUI* spUI = nullptr;
};

// The view of one pack's stickers.
class StickerPackUI : public Component {
 public:
  void Show(bool shown);
  void Close();

  Object* win = nullptr;
  Object* bg = nullptr;
  Label* title = nullptr;
  Button* x = nullptr;
  SoundClick* sc = nullptr;
  std::vector<StickerPackShow*> stickerPackPages;  // Page i shows pack i.

 private:
  REFERENCES(win, bg, title, x, sc);

  void OnCreate() override;
};

// One row of the sticker list.
struct StickerPack {
  Label* star = nullptr;  // The price.
  Label* hasText = nullptr;
  Button* has = nullptr;  // Buys the pack.
  Label* nameText = nullptr;
  Image* img = nullptr;
  Button* btn = nullptr;  // Opens the pack view.
};

// The list of sticker packs: the shop, the packs owned, or the choice of a sticker for a wallpaper.
class StickerShopUI : public Component {
 public:
  // `isShopOpen` shows the shop; otherwise only owned packs open, and `inEditor` makes a tap on a
  // sticker pick it.
  void ShopInventoryOpen(bool isShopOpen, bool inEditor);
  void Setting(bool isShop);
  void SetStickerBuyAlert(bool active);
  void OpenPack(int num);
  void Close();
  void Show(bool shown);

  std::vector<Object*> stickerEditorAlerts;  // Lead to the wallpaper maker after a purchase.
  Image* editorBtnColor = nullptr;           // Optional: the wallpaper maker's way in.
  Color stickerHasColor = {1, 1, 1, 1};
  Color stickerDoesntHasColor = {0.6f, 0.6f, 0.6f, 1};
  GameSaveLoad* gsl = nullptr;
  SoundClick* sc = nullptr;
  StringManager* sm = nullptr;
  Object* win = nullptr;
  Object* bg = nullptr;
  Image* icon = nullptr;
  Label* winTitle = nullptr;
  std::array<Picture, 2> iconSprites{};  // For the shop, and for the other modes.
  bool isShopOpen = true;
  std::vector<StickerPack> stickerPacks;  // Row i is pack i.
  StickerBuyDataManager* sbdm = nullptr;
  StickerPackUI* spUI = nullptr;
  Button* x = nullptr;
  WallpaperManager* wm = nullptr;  // Takes the sticker picked.
  StickerPackShow::Listener chagneSticker;

 private:
  REFERENCES(gsl, sc, sm, win, bg, icon, winTitle, sbdm, spUI, x, wm);

  void OnCreate() override;
};

// Views of a list of single stickers, for a scene that lays one out; no rule reads them.
struct Sticker {
  Image* back = nullptr;
  Button* btn = nullptr;
  Object* newIcon = nullptr;
};

struct StickerListBtn {
  Button* btn = nullptr;
  Object* stickerList = nullptr;
  int listBlankHeight = 0;
  Object* newIcon = nullptr;
};

// Buys sticker packs with stars, and opens the sticker list.
class StickerManager : public Component {
 public:
  // Nothing happens without enough stars, or for a pack already owned.
  void BuySticker(int stickerId);
  void Open();
  void ShopInventory(bool isShop);
  void CloseMenu();

  Object* menuUI = nullptr;  // The wallpaper maker's menu around the list.
  StickerShopUI* shopInventoryUI = nullptr;
  CollectManager* cm = nullptr;
  StickerBuyDataManager* sbdm = nullptr;
  WallpaperManager* wm = nullptr;
  GameSaveLoad* gsl = nullptr;
  SoundClick* sc = nullptr;
  Label* star = nullptr;
  Button* editorBtn = nullptr;  // Into the wallpaper maker.

 private:
  REFERENCES(menuUI, shopInventoryUI, cm, sbdm, wm, gsl, sc, star, editorBtn);

  void OnCreate() override;
};

}  // namespace tovalin
