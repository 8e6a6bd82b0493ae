#pragma once

#include "engine/Component.h"

namespace tovalin {

class CatCtrl;
class Skin;

// The list of the player's cats.
class CatListWinManager : public Component {
 public:
  void AddCat(int catID, int catNum, bool rare, const Skin& skin, CatCtrl* cat);
  void ChangeText();
};

}  // namespace tovalin
