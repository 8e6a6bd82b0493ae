/*
 * Connects the buttons, sliders and colour picker of the wallpaper maker to the sticker grid and
 * the background. Open shows the sticker menu, and OpenMaker then replaces the menu with the
 * editor. Choosing a sticker is a routine that opens the list, waits until it closes and then sets
 * the layout. In between StickerImageChange leaves the picked picture in `imgSet`, which tells the
 * routine whether there was a choice.
 */
#include "game/progression/wallpaper/WallpaperManager.h"

#include <functional>

#include "base/Format.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/foundation/sound/SoundClick.h"
#include "game/foundation/text/StringManager.h"
#include "game/progression/capture/Screenshot.h"
#include "game/progression/missions/MissionCode.h"
#include "game/progression/missions/MissionManager.h"
#include "game/progression/stickers/StickerManager.h"
#include "game/progression/wallpaper/CameraCanvasColorPicker.h"
#include "game/progression/wallpaper/ZUVImageGrid.h"

namespace tovalin {

void WallpaperManager::OnCreate() {
  foldBtn->onClick.Add([this] { Fold(); });
  openBtn->onClick.Add([this] { Open(); });
  x->onClick.Add([this] { Close(); });
  menuBtn->onClick.Add([this] { sm->Open(); });
  stickerBtn->onClick.Add([this] { StartRoutine(SetSingleImg()); });
  shareBtn->onClick.Add([this] { ShareImg(); });
  patternSet[0]->onClick.Add([this] { StartRoutine(SetPatternImg()); });
  patternSet[1]->onClick.Add([this] { StartRoutine(SetSingleImg()); });

  colorPicker->SetOnValueChangeCallback([this](Color colour) { bgColor->color = colour; });
  // Has to be set before the picker starts, as its OnStart reads this as the first colour.
  colorPicker->bgColor = bgColor->color;
  sliderGapX->onValueChanged.Add([this](float value) { imgGrid->SetGridX(value); });
  sliderGapY->onValueChanged.Add([this](float value) { imgGrid->SetGridY(value); });
  sliderSize->onValueChanged.Add([this](float value) { imgGrid->SetSize(value); });
}

void WallpaperManager::OnStart() {
  imgGrid->Init();
  sliderGapY->SetRange(0.1f, 1);
  sliderGapY->SetValue(0.2f);
  // The step is a share of the canvas width: 0.35 gives (0.35 + 1) / 0.35, cut to 3 columns, and 1
  // gives 2.
  sliderGapX->SetRange(0.35f, 1);
  sliderGapX->SetValue(0.5f);
  sliderSize->SetRange(0.1f, 1);
  sliderSize->SetValue(0.55f);
  // Hands the starting values to the grid directly, whether or not setting the sliders has
  // reported them.
  imgGrid->SetSize(sliderSize->value());
  imgGrid->SetGridXY(sliderGapX->value(), sliderGapY->value());
}

void WallpaperManager::Open() {
  mm->MissionClearCheck(MissionCode::OpenWallpaperMaker, 0, 1);
  bgColor->SetActive(true);
  // Dismiss does not hide the editor, so it is put away here before the menu comes up.
  makerUI->SetActive(false);
  sm->Open();
}

void WallpaperManager::OpenMaker() {
  bgColor->SetActive(true);
  sm->shopInventoryUI->Show(false);
  sm->menuUI->SetActive(false);
  makerUI->SetActive(true);
  titleText->SetText(gsl->stringManager->GetLang("BGEditor"));
  sc->ClickSound(AudioClipType::Click_Open_Window);
  // Stays set until Dismiss clears it, so each way out of the maker has to pass through there.
  gsl->isCapture = true;
}

void WallpaperManager::Close() {
  Dismiss();
  sc->ClickSound(AudioClipType::Click_Close_Window);
}

void WallpaperManager::Dismiss() {
  sm->shopInventoryUI->spUI->Show(false);
  sm->shopInventoryUI->Show(false);
  bgColor->SetActive(false);
  gsl->isCapture = false;
}

void WallpaperManager::Fold() {
  // A press while the animator is in neither state does nothing.
  if (anim->IsIn("Maker")) {
    anim->Play("Fold");
  } else if (anim->IsIn("Fold")) {
    anim->Play("Maker");
  }
}

Routine WallpaperManager::ChooseSticker(bool single) {
  // Cleared first, or the sticker of an earlier visit would pass for a new choice.
  imgSet = {};
  StickerShopUI& list = *sm->shopInventoryUI;
  list.ShopInventoryOpen(false, true);
  const std::function<bool()> closed = [&list] { return !list.win->activeSelf(); };
  co_await Until(closed);
  // The list was closed without a pick: the layout and the sliders stay as they were.
  if (!imgSet) co_return;
  imgGrid->SetSingleImg(single);
  // The gap sliders lead to SetGrid, which lays out a pattern without asking for the mode and
  // would break up the single sticker.
  sliderGapX->interactable = !single;
  sliderGapY->interactable = !single;
}

void WallpaperManager::StickerImageChange(int /*id*/, Picture img) {
  imgSet = img;
  // The grid changes at once, while the list is still open; the layout follows when it closes.
  imgGrid->ChangeSprite(img);
}

void WallpaperManager::ShareImg() { StartRoutine(Share()); }

Routine WallpaperManager::Share() {
  co_await ShareScreenWithout(editUI, gsl->stringManager, toastAt);
  sc->ClickSound(AudioClipType::Motion_End);
}

void WallpaperManager::ChangeText() {
  StringManager& strings = *gsl->stringManager;
  const std::string packName = strings.GetLang("StickerPackName");
  const std::vector<StickerPack>& rows = sm->shopInventoryUI->stickerPacks;
  // The row's index is part of its text key, so the packs must stand in the order of the numbered
  // names.
  for (int i = 0; i < std::ssize(rows); ++i) {
    rows[i].nameText->SetText(Format(packName, strings.GetLang(Format("StickerPackName{0}", i))));
  }
  // The order must match that of `texts`, which is filled by index.
  constexpr std::array<const char*, 7> kKeys{"Pattern",     "CenterPattern", "RepeatPattern",
                                             "StickerSize", "IntervalTB",    "IntervalRL",
                                             "BGColor"};
  for (std::size_t i = 0; i < kKeys.size(); ++i) texts[i]->SetText(strings.GetLang(kKeys[i]));
}

}  // namespace tovalin
