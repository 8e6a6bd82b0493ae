/*
 * Declares a panel that starts out blank; its labels and image must be set before creation, which
 * uses them.
 */
#pragma once

#include <string_view>

#include "base/Color.h"
#include "engine/Component.h"
#include "engine/draw/Picture.h"

namespace tovalin {

class Image;
class Label;

// An item's name, description and picture.
class ItemDetail : public Component {
 public:
  void SetEmpty();
  void SetItemDetail(std::string_view name, std::string_view detail, Picture picture);

  Label* itemName = nullptr;
  Label* itemDetail = nullptr;
  Image* itemImg = nullptr;
  // Read from the image on creation, so a value set earlier is lost.
  Color itemEmptyColor;

 private:
  REFERENCES(itemName, itemDetail, itemImg);

  void OnCreate() override;
};

}  // namespace tovalin
