#pragma once

#include <vector>

#include "engine/skeleton/Rig.h"

// The one body that all cats share. A cat faces left, so its left legs are the near ones.
namespace tovalin::cats {

namespace Joint {
enum : int {
  Root,
  Shadow,
  Trunk,  // All that leaves the ground in a jump.
  Body,
  Tail,
  BackLeft,
  BackRight,
  FrontLeft,
  FrontRight,
  Head,
  Neck,
  Grip,
  Control,  // A towel drags the head about by this one.
  Skull,
  Features,
  LeftEar,
  RightEar,
  Emote,
  Count,
};
}  // namespace Joint

// From the back to the front.
namespace Slot {
enum : int {
  Shadow,
  BehindBody,
  Tail,
  BackRight,
  FrontRight,
  Body,
  BackLeft,
  FrontRightNear,
  FrontLeft,
  Ruff,
  Neckwear,
  SwimRing,
  LeftEar,
  RightEar,
  Head,
  FaceMark,
  SecondFaceMark,
  HeadLine,
  LeftFold,
  RightFold,
  Mouth,
  Nose,
  Eyes,
  Glasses,
  Hat,
  Grime,
  FrontRightRaised,
  FrontLeftRaised,
  Emote,
  Count,
};
}  // namespace Slot

// Most slots have just the two looks; one with nothing for `Other` is empty then.
namespace Look {
enum : int { Usual, Other };
}
namespace Forepaw {
enum : int { Down, Raised, Resting };
}
namespace Eyes {
enum : int { Open, Closed, Happy, Squeezed, Wide };
}
namespace Emote {
enum : int { None, Hearts, Sparkles, Note, Snore, Alarm, Scent };
}
namespace Behind {
enum : int { Nothing, SwimRing, Dust };
}

// How a kind differs from the common figure.
struct Physique {
  float size = 1;
  Vec2 head{1, 1};
  Vec2 body{1, 1};
  float ears = 1;
  float tail = 1;
};

// How high the common figure stands, in the rig's pixels.
inline constexpr float kStandingHeight = 132;

// Bones and slots, still without motions and skins.
Rig BareRig(const Physique& physique);

std::vector<Motion> CatMotions();

}  // namespace tovalin::cats
