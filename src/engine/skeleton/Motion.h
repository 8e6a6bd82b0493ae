#pragma once

#include <limits>
#include <span>
#include <string>
#include <vector>

#include "base/Vec2.h"

namespace tovalin {

// Where a bone is within its parent, in the pixels of the rig's pictures.
struct BonePose {
  Vec2 position;
  float degrees = 0;
  Vec2 scale{1, 1};
};

// What a motion can change of a bone. The last three are shares of its size: 0.1 is a tenth more,
// and -1 makes it vanish.
enum class Channel { X, Y, Turn, Width, Height, Size };

// A named animation of a rig. Everything in it is added to the rest pose and to everything else in
// it, so a posture, a breath and a wag are written one by one.
class Motion {
 public:
  struct Key {
    float time;
    float value;
  };

  Motion(std::string name, float seconds) : name_(std::move(name)), seconds_(seconds) {}

  // Holds a bone away from its rest pose throughout.
  Motion& Hold(int bone, BonePose change);
  // Swings to both sides a number of times; `lead` is the share of a swing done at the start.
  Motion& Swing(int bone, Channel channel, float reach, float times, float lead = 0);
  // Eases from key to key, and rests on the first and the last before and after them.
  Motion& Move(int bone, Channel channel, std::vector<Key> keys);
  // Flies up and down again as a thrown thing does.
  Motion& Leap(int bone, float height, float from, float until);
  // Gives a slot another look than 0. Of two that overlap the later holds.
  Motion& Show(int slot, int look, float from = 0,
               float until = std::numeric_limits<float>::infinity());
  // Marks a loop that may begin anywhere, so that a crowd does not play it in step.
  Motion& Idling();

  void Apply(float time, std::span<BonePose> bones, std::span<int> looks) const;

  const std::string& name() const { return name_; }
  float seconds() const { return seconds_; }
  bool isIdling() const { return idling_; }

 private:
  struct Held {
    int bone;
    BonePose change;
  };
  struct Wave {
    int bone;
    Channel channel;
    float reach, times, lead;
  };
  struct Curve {
    int bone;
    Channel channel;
    std::vector<Key> keys;
  };
  struct Arc {
    int bone;
    float height, from, until;
  };
  struct Shown {
    int slot, look;
    float from, until;
  };

  std::string name_;
  float seconds_;
  bool idling_ = false;
  std::vector<Held> held_;
  std::vector<Wave> waves_;
  std::vector<Curve> curves_;
  std::vector<Arc> arcs_;
  std::vector<Shown> shown_;
};

}  // namespace tovalin
