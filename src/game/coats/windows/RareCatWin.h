#pragma once

#include <array>

#include "engine/Component.h"
#include "game/coats/CatKind.h"

namespace tovalin {

class Button;
class CatWindow;
class Skeleton;
class SoundClick;

// Shows a sample of a kind's rare coats, a new one every time.
class RareCatWin : public Component {
 public:
  void OpenRareCatWin(int catNum);
  void Close();

  CatWindow* cw = nullptr;
  SoundClick* sc = nullptr;

  Object* win = nullptr;
  Button* x = nullptr;
  std::array<Object*, kCatKindCount> catList{};
  std::array<Skeleton*, kCatKindCount> catImgList{};
  std::array<Object*, 2> desc{};  // For coats that vary, and for those of one colour.

 private:
  REFERENCES(cw, sc, win, x, catList, catImgList, desc);

  void OnCreate() override;
};

}  // namespace tovalin
