#pragma once

#include "game/village/ambient/Critter.h"

namespace tovalin {

// A bird that takes a little hop to the left or the right every few seconds.
class PondBird : public Critter {
 public:
  PondBird() { speed = 4; }

  void MoveAutoWithJump();

 private:
  void OnCreate() override { MoveAutoWithJump(); }
};

}  // namespace tovalin
