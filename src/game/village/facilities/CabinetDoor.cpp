/*
 * Swaps two draw orders between door and inside, so that one is in front and the other behind.
 */
#include "game/village/facilities/CabinetDoor.h"

#include "engine/draw/Sprite.h"

namespace tovalin {
namespace {

constexpr int kBehind = -1;
constexpr int kInFront = 10;

}  // namespace

void CabinetDoor::IsOpen(bool open) {
  door->order = open ? kBehind : kInFront;
  inside->order = open ? kInFront : kBehind;
}

}  // namespace tovalin
