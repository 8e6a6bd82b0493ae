#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/draw/Picture.h"
#include "game/village/facilities/FacilityIndex.h"

namespace tovalin {

class Animator;
class Button;
class Image;
class Label;

// The view of a quick button. Its manager shares its object and hides only `quickBtn`, so hiding
// the whole object, as the tutorial does, also puts the manager to sleep.
class NextToDo : public Component {
 public:
  Animator* anim = nullptr;
  Button* quickBtn = nullptr;
  Image* icon = nullptr;
  std::array<Picture, facility::kCount> iconList;
  Label* todoDesc = nullptr;
  Label* todoName = nullptr;

  // Only the level button has these: the face for when nothing can be paid, and two badges.
  Label* todoDescUnable = nullptr;
  Label* todoNameUnable = nullptr;
  Label* levelText = nullptr;
  Label* cntText = nullptr;

 private:
  REFERENCES(anim, quickBtn, icon, todoDesc, todoName);
};

}  // namespace tovalin
