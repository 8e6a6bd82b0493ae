/*
 * Puts drawings into the world as sprites on new child objects, with an order that is given or
 * worked out from the foot.
 */
#include "scenes/village/Props.h"

#include <string>

#include "engine/draw/Sprite.h"
#include "game/village/Depth.h"

namespace tovalin {

Picture VillageArt(std::string_view name) { return Art("village/" + std::string(name)); }

Object& AddProp(Object& parent, Picture picture, Vec2 at, int order) {
  Object& prop = parent.AddChild({}, at);
  prop.Add<Sprite>(picture, order);
  return prop;
}

Object& Stand(Object& parent, std::string_view name, Vec2 at) {
  // `at` is relative to the parent, but depth goes by the height in the world.
  return AddProp(parent, VillageArt(name), at, DepthAt((parent.WorldTransform() * at).y));
}

}  // namespace tovalin
