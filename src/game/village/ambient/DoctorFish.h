#pragma once

#include "game/village/ambient/Critter.h"

namespace tovalin {

// A fish that swims from one random point of its water to the next.
class DoctorFish : public Critter {
 public:
  void MoveAuto();

  int fishID = 0;  // Fish 0 is the lively one: twice as fast, and twice as fickle.

 private:
  void OnCreate() override;
};

}  // namespace tovalin
