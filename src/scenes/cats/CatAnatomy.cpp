/*
 * Builds the skeleton that the kinds of cat share: a tree of bones shaped by a Physique, and a
 * table that says which bone carries which slot. Both are read by position, so their order has to
 * follow the Joint and Slot enums. BareRig leaves motions and skins to its caller.
 */
#include "scenes/cats/CatAnatomy.h"

#include <array>

namespace tovalin::cats {
namespace {

constexpr float kDrawnSize = 0.85f;

// "Control" is moved by world units, with its x pointing down and its y to the right. The bone
// above it turns that into a tug of a few pixels, and the one below turns the head upright again.
constexpr float kGripScale = 9;
constexpr float kGripReach = 1.5f;

constexpr std::array<int, Slot::Count> kSlotBones = [] {
  std::array<int, Slot::Count> bones{};
  // Slots not named below, such as Head, Hat and Grime, stay on the skull. This has to come first,
  // or it would wipe out the lines after it.
  bones.fill(Joint::Skull);
  bones[Slot::Shadow] = Joint::Shadow;
  bones[Slot::BehindBody] = bones[Slot::SwimRing] = Joint::Trunk;
  bones[Slot::Tail] = Joint::Tail;
  bones[Slot::Body] = Joint::Body;
  bones[Slot::BackLeft] = Joint::BackLeft;
  bones[Slot::BackRight] = Joint::BackRight;
  bones[Slot::FrontLeft] = bones[Slot::FrontLeftRaised] = Joint::FrontLeft;
  bones[Slot::FrontRight] = bones[Slot::FrontRightNear] = Joint::FrontRight;
  bones[Slot::FrontRightRaised] = Joint::FrontRight;
  bones[Slot::Ruff] = bones[Slot::Neckwear] = Joint::Neck;
  bones[Slot::LeftEar] = bones[Slot::LeftFold] = Joint::LeftEar;
  bones[Slot::RightEar] = bones[Slot::RightFold] = Joint::RightEar;
  bones[Slot::Mouth] = bones[Slot::Nose] = Joint::Features;
  bones[Slot::Eyes] = bones[Slot::Glasses] = Joint::Features;
  bones[Slot::Emote] = Joint::Emote;
  return bones;
}();

constexpr Vec2 Evenly(float scale) { return {scale, scale}; }

}  // namespace

Rig BareRig(const Physique& physique) {
  using namespace Joint;
  const float ears = physique.ears;
  Rig rig;
  // Parents are given by index, so the entries stand in the order of Joint. A body height of 1.5
  // lifts the body's middle from 54 to 66. Skull's 90 degrees and 1/9 undo Grip's -90 and 9, and
  // the left ear is mirrored by its negative width.
  rig.bones = {
      {"Root", Bone::kNoParent, {{}, 0, Evenly(kDrawnSize * physique.size)}},
      {"Shadow", Root, {{6, 1}, 0, {physique.body.x, 1}}},
      {"Trunk", Root, {}},
      {"Body", Trunk, {{8, 30 + 24 * physique.body.y}, 0, physique.body}},
      {"Tail", Trunk, {{8 + 46 * physique.body.x, 58}, 0, Evenly(physique.tail)}},
      {"BackLeft", Trunk, {{42, 33}}},
      {"BackRight", Trunk, {{24, 35}}},
      {"FrontLeft", Trunk, {{-23, 33}}},
      {"FrontRight", Trunk, {{-6, 35}}},
      {"Head", Trunk, {{-34, 92}, 0, physique.head}},
      {"Neck", Head, {}},
      {"Grip", Head, {{}, -90, Evenly(kGripScale)}},
      {"Control", Grip, {}, kGripReach},
      {"Skull", Control, {{}, 90, Evenly(1 / kGripScale)}},
      {"Features", Skull, {}},
      {"LeftEar", Skull, {{-34, 30}, 0, {-ears, ears}}},
      {"RightEar", Skull, {{34, 30}, 0, Evenly(ears)}},
      {"Emote", Head, {{-86, 52}}},
  };
  rig.slots = kSlotBones;
  rig.area = {{-170, -40}, {170, 290}};
  return rig;
}

}  // namespace tovalin::cats
