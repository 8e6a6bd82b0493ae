#pragma once

#include "engine/Component.h"

namespace tovalin {

class Sprite;

// Sorts the cabinet's door as it swings: a closed one covers the inside, an open one is behind it.
class CabinetDoor : public Component {
 public:
  void IsOpen(bool open);

  Sprite* door = nullptr;
  Sprite* inside = nullptr;

 private:
  REFERENCES(door, inside);
};

}  // namespace tovalin
