#pragma once

namespace tovalin {

enum class Ease {
  Linear,
  Step,  // Stays, and jumps at the very end.
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  OutCubic,
  InOutQuint,
  InBack,
  OutBack,
  OutElastic,
  OutBounce,
};

// How far a movement has come when `t`, from 0 to 1, of its time has passed.
float Eased(Ease ease, float t);

}  // namespace tovalin
