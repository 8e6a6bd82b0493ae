#pragma once

#include <array>

#include "game/village/facilities/FacilityIndex.h"
#include "scenes/kit/Widget.h"

namespace tovalin {

class Star;

// What the windows about facilities have in common.

std::array<Picture, facility::kCount> FacilityIcons();

// A number in ink on a small outlined tag.
Widget<Label> AddTag(const Node& parent, Color color);

// A facility's three stars, each `size` pixels wide.
Widget<Star> AddStars(const Node& parent, float size);

}  // namespace tovalin
