#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/Handle.h"
#include "base/Vec2.h"
#include "engine/motion/Ease.h"

namespace tovalin {

class Camera;
class Clock;
class Drawable;
class Object;

// A value on its way somewhere, or a sequence of such. It plays from when it is made, in game time
// and with `Ease::OutQuad` unless told otherwise, takes its start value at its first step, and dies
// with its target. This class only names it: keep one to stop or restart it, or drop it.
class Tween {
 public:
  static constexpr int kForever = -1;
  enum class Looping { Restart, Yoyo };

  Tween() = default;

  static Tween Value(const Tracked& target, float from, float to, float seconds,
                     std::function<void(float)> set);
  static Tween Move(Object& object, Vec2 worldPosition, float seconds);
  static Tween MoveLocalY(Object& object, float y, float seconds);
  static Tween Scale(Object& object, Vec2 scale, float seconds);
  static Tween Fade(Object& object, float opacity, float seconds);
  static Tween Fade(Drawable& drawable, float alpha, float seconds);
  static Tween Zoom(Camera& camera, float size, float seconds);

  // An empty sequence, which always plays forwards. A tween that is appended or joined to it no
  // longer plays by itself.
  static Tween Sequence(const Tracked& target);
  Tween& Append(const Tween& next);
  // Begins together with the one appended last.
  Tween& Join(const Tween& beside);

  Tween& With(Ease ease);
  Tween& Loop(int times = kForever, Looping looping = Looping::Restart);
  Tween& InRealTime();
  // The end value is a distance from the start value.
  Tween& Relative();
  // The seconds given are units per second instead.
  Tween& SpeedBased();
  // Gives a tween of one number new ends, for its next restart.
  Tween& Retarget(float from, float to, float secondsOrSpeed);

  Tween& OnRewind(std::function<void()> call);
  Tween& OnComplete(std::function<void()> call);

  // A tween can be restarted even after its end. All of these are harmless on none.
  void Restart();
  void Complete();
  void Stop();
  bool IsPlaying() const;

 private:
  friend class Tweens;
  struct State;

  static Tween Make(const Tracked& target, std::function<Vec2()> get, std::function<void(Vec2)> set,
                    Vec2 to, float seconds);
  static Tween OfField(const Tracked& target, float& field, float to, float seconds);
  static Tween OfField(const Tracked& target, Vec2& field, Vec2 to, float seconds);
  Tween& Insert(float at, const Tween& part);

  std::shared_ptr<State> state_;
};

// The tweens that are playing.
class Tweens {
 public:
  void Advance(const Clock& clock);

 private:
  friend class Tween;

  void Play(const std::shared_ptr<Tween::State>& tween);

  std::vector<std::shared_ptr<Tween::State>> playing_;
};

}  // namespace tovalin
