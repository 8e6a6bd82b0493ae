#pragma once

#include "engine/Component.h"

namespace tovalin {

class Button;
class Image;
class Label;

// One row of the toy or the decoration tab.
class ToyBlank : public Component {
 public:
  Button* showEffectDescBtn = nullptr;  // Opens the bonuses of every level.
  Button* progressBtn = nullptr;        // Makes the item, or raises its level.
  Button* isShowing = nullptr;          // Shows or hides the item in the village.
  Image* progressBar = nullptr;
  Label* levelText = nullptr;
  Label* progressText = nullptr;

 private:
  REFERENCES(showEffectDescBtn, progressBtn, isShowing, progressBar, levelText, progressText);
};

}  // namespace tovalin
