#pragma once

#include "game/village/toys/Toy.h"

namespace tovalin {

// A toy that runs away: the cat dances at it, chases it to `endPos` and back, and dances at each
// stop. Its animator follows the flags "Start" and "End".
class ToyBall : public Toy {
 public:
  void Play() override;
  void PlayAct() override;
  void PlayEnd() override;

  // The next leg of the chase, after some game time.
  Routine MakeBallMoveTo(float time);

  Vec2 endPos;

 private:
  enum class Leg { Out, Back, Done };

  void Dance(bool facingRight);
  void Chase(Vec2 target, Leg next);
  void LowerFlags();

  Leg now_ = Leg::Out;
};

}  // namespace tovalin
