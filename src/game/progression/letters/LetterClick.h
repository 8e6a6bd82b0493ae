#pragma once

#include "engine/Component.h"

namespace tovalin {

class Animator;

// The three letters by their panel in the letter window.
enum class LetterPanel { None = -1, Free, Ad, Package };
inline constexpr int kLetterCount = 3;

// A letter in the village and the bird that brings it.
class LetterClick : public Component {
 public:
  enum class Pose { Waiting, Due, Collected };
  enum class BirdPose { Perched, Flying };

  void SetAnim(Pose pose);
  void SetBirdAnim(BirdPose pose);

  LetterPanel letterNum = LetterPanel::Free;
  Animator* anim = nullptr;      // "Idle_Stand", "Letter" and "End".
  Animator* birdAnim = nullptr;  // "Idle" and "Flying".

 private:
  REFERENCES(anim, birdAnim);
};

}  // namespace tovalin
