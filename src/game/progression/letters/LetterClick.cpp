/*
 * Turns the poses of a letter and its bird into the names of animator states, and plays them.
 */
#include "game/progression/letters/LetterClick.h"

#include "engine/motion/Animator.h"

namespace tovalin {

void LetterClick::SetAnim(Pose pose) {
  anim->Play(pose == Pose::Waiting ? "Idle_Stand" : pose == Pose::Due ? "Letter" : "End");
}

void LetterClick::SetBirdAnim(BirdPose pose) {
  birdAnim->Play(pose == BirdPose::Perched ? "Idle" : "Flying");
}

}  // namespace tovalin
