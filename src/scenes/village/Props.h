#pragma once

#include <string_view>

#include "engine/Object.h"
#include "engine/draw/Picture.h"

namespace tovalin {

// What lies flat on the ground, from the bottom up. The facilities' floors are above all of it.
namespace ground {
enum : int { kLawn = -20100, kBank, kWater, kRipples, kAfloat, kVerge, kPaving, kLitter };
}

// The drawing assets/art/village/<name>.svg.
Picture VillageArt(std::string_view name);

// A drawing on a new child of `parent`, at a given order or standing among the cats by its foot.
Object& AddProp(Object& parent, Picture picture, Vec2 at, int order);
Object& Stand(Object& parent, std::string_view name, Vec2 at);

}  // namespace tovalin
