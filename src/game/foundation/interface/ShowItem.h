#pragma once

#include "engine/Component.h"
#include "engine/draw/Picture.h"

namespace tovalin {

class Animator;
class Image;

// An item's picture, presented by its object's animator: in passing, or until it is hidden. An
// empty picture is not presented.
class ShowItem : public Component {
 public:
  void SetItemShown(Picture picture);
  void ShowItemFix(Picture picture);
  void HideItemFix();

  Image* item = nullptr;
  Animator* anim = nullptr;

 private:
  REFERENCES(item);

  void OnStart() override;
};

}  // namespace tovalin
