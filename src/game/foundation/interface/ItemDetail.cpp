/*
 * Shows one item or a blank panel, switching the picture off when there is no item.
 */
#include "game/foundation/interface/ItemDetail.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace tovalin {

void ItemDetail::OnCreate() {
  // Must precede `SetEmpty`, which puts this colour back on the image.
  itemEmptyColor = itemImg->color;
  SetEmpty();
}

void ItemDetail::SetEmpty() {
  itemName->SetText({});
  itemDetail->SetText({});
  itemImg->SetActive(false);
  itemImg->color = itemEmptyColor;
}

void ItemDetail::SetItemDetail(std::string_view name, std::string_view detail, Picture picture) {
  itemName->SetText(name);
  itemDetail->SetText(detail);
  itemImg->picture = picture;
  itemImg->color = {};
  itemImg->SetActive(true);
}

}  // namespace tovalin
