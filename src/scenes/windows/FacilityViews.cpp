/*
 * Makes the pieces that the facility windows share: the numbered icons, the tags and the row of
 * stars.
 */
#include "scenes/windows/FacilityViews.h"

#include "game/village/development/Star.h"

namespace tovalin {

std::array<Picture, facility::kCount> FacilityIcons() {
  std::array<Picture, facility::kCount> icons;
  for (int n = 0; n < facility::kCount; ++n) icons[n] = Art("icons/facility-" + std::to_string(n));
  return icons;
}

Widget<Label> AddTag(const Node& parent, Color color) {
  const auto tag = parent.Pill(color).Tint(palette::kInk).FontSize(27).Pad(16, 4);
  tag->outline = 0;
  return tag;
}

Widget<Star> AddStars(const Node& parent, float size) {
  Panel row = parent.Row(2).Width(kFit);
  auto& view = row.Add<Star>();
  view.stars = {row.Icon("ui/star", size), row.Icon("ui/star", size), row.Icon("ui/star", size)};
  view.dim = Art("ui/star-empty");
  // Pairs the row's box with its Star, so a caller can place the row and still keep the component.
  return {row.box(), view};
}

}  // namespace tovalin
