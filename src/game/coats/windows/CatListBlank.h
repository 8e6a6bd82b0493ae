#pragma once

#include "engine/Component.h"
#include "engine/skeleton/Skin.h"

namespace tovalin {

class Button;
class CatCtrl;
class Skeleton;
struct Rig;

// One slot of the list of cats. It is empty until it is given a cat, and keeps that one.
class CatListBlank : public Component {
 public:
  void SetCatImage(const Rig& asset, SkinRef coat);
  void SetPosition(int x, int y);

  Button* button = nullptr;
  Skeleton* catImage = nullptr;
  Object* alert = nullptr;  // Marks a rare coat.

  SkinRef skin;
  CatCtrl* cat = nullptr;
  int blankNum = 0;  // Its place in the list.
  int catID = 0;     // The kind.
  int catNum = -1;   // Which of the kind's owned coats; -1 for a special cat.
  bool rare = false;

 private:
  REFERENCES(button, catImage, alert);
};

}  // namespace tovalin
