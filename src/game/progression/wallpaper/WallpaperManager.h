#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/draw/Picture.h"

namespace tovalin {

class Animator;
class Box;
class Button;
class CameraCanvasColorPicker;
class GameSaveLoad;
class Image;
class Label;
class MissionManager;
class Object;
class Slider;
class SoundClick;
class StickerManager;
class ZUVImageGrid;

// The wallpaper maker: an owned sticker, once in the centre or as a pattern, on a colour of the
// player's choosing, shared as a picture of the screen.
class WallpaperManager : public Component {
 public:
  // The way in, from the sticker shop's entry: it opens the sticker menu.
  void Open();
  // From the sticker menu.
  void OpenMaker();
  void Close();
  // Closes without a sound, for a sticker menu that has just made its own.
  void Dismiss();
  void Fold();
  // The sticker list calls it with the sticker picked.
  void StickerImageChange(int id, Picture img);
  void ShareImg();
  void ChangeText();

  Routine SetSingleImg() { return ChooseSticker(true); }
  Routine SetPatternImg() { return ChooseSticker(false); }

  GameSaveLoad* gsl = nullptr;
  MissionManager* mm = nullptr;
  SoundClick* sc = nullptr;
  StickerManager* sm = nullptr;  // The sticker menu and its list.

  Object* makerUI = nullptr;
  Label* titleText = nullptr;
  Object* editUI = nullptr;   // All that a shared picture leaves out.
  Object* toastAt = nullptr;  // Optional: the height above the panel where a share is told of.
  CameraCanvasColorPicker* colorPicker = nullptr;
  Image* bgColor = nullptr;
  Animator* anim = nullptr;  // "Maker", unfolded, and "Fold".

  Button* openBtn = nullptr;
  Button* x = nullptr;
  Button* foldBtn = nullptr;
  Button* menuBtn = nullptr;
  Button* stickerBtn = nullptr;
  Button* shareBtn = nullptr;
  std::array<Button*, 2> patternSet{};  // The pattern, and the single sticker.
  Slider* sliderSize = nullptr;
  Slider* sliderGapY = nullptr;
  Slider* sliderGapX = nullptr;

  std::array<Label*, 7> texts{};
  ZUVImageGrid* imgGrid = nullptr;

 private:
  REFERENCES(gsl, mm, sc, sm, makerUI, titleText, editUI, colorPicker, bgColor, anim, openBtn, x,
             foldBtn, menuBtn, stickerBtn, shareBtn, patternSet, sliderSize, sliderGapY, sliderGapX,
             texts, imgGrid);

  void OnCreate() override;
  void OnStart() override;

  Routine ChooseSticker(bool single);
  Routine Share();

  Picture imgSet;
};

}  // namespace tovalin
