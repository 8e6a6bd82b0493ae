#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/motion/Keyframes.h"

namespace tovalin {

class Drawable;
class Object;

// What an `Animator` shows in one state. Tracks are only for the eye: they are worked out when
// something is drawn or hit-tested. What the game depends on belongs in events, which always fire.
class Clip {
 public:
  Clip(std::string name, float length) : name_(std::move(name)), length_(length) {}

  const std::string& name() const { return name_; }

  // A clip that neither loops nor leads on stays in its last pose.
  Clip& Loop();
  Clip& Then(std::string nextState);

  // Keys are relative to how the object stands now (an offset, a factor, a further angle), and it
  // stands so again when the state is left. To move an object by code as well, animate its child.
  Clip& Move(Object& object, Keyframes<Vec2> offsets);
  Clip& Scale(Object& object, Keyframes<float> factors);
  Clip& Stretch(Object& object, Keyframes<Vec2> factors);
  Clip& Rotate(Object& object, Keyframes<float> degrees);

  // These keys are absolute; the present value comes back when the state is left.
  Clip& Fade(Object& object, Keyframes<float> opacities);
  Clip& Tint(Drawable& drawable, Keyframes<Color> colors);

  // A track of any other kind, given the seconds since the clip or its loop began.
  Clip& Pose(std::function<void(float seconds)> pose, std::function<void()> rest = {});

  // Events. Those at 0 fire as the state is entered.
  Clip& At(float seconds, std::function<void()> event);
  Clip& Show(Object& object, float seconds = 0);
  Clip& Hide(Object& object, float seconds = 0);

 private:
  friend class Animator;

  struct Track {
    std::function<void(float)> pose;
    std::function<void()> rest;
  };
  struct Cue {
    float seconds;
    std::function<void()> event;
  };

  template <class T, class Key, class Combine>
  Clip& Animate(T& value, Keyframes<Key> keys, Combine combine);

  std::string name_;
  std::string next_;
  float length_;
  bool loops_ = false;
  std::vector<Track> tracks_;
  std::vector<Cue> cues_;  // By time.
};

}  // namespace tovalin
