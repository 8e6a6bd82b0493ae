#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "base/Handle.h"
#include "base/Vec2.h"
#include "engine/References.h"
#include "engine/Routine.h"

namespace tovalin {

class Clock;
class Input;
class Object;
class Random;
class Runtime;
class Scene;
struct Platform;

// A press as a control or a collider's object hears of it, in screen pixels from the bottom left.
struct Pointer {
  Vec2 position;
  Vec2 pressPosition;
  Vec2 delta;  // Since the last frame.
  bool isDrag = false;
};

// The calls that come round again and again, in the order of a frame.
enum class Phase { PhysicsStep, Frame, Animate, LateFrame, Pose };
inline constexpr int kPhaseCount = 5;

// A piece of behaviour on an object. It *runs* while it is enabled and its object is active; a
// subclass overrides the calls that it wants to hear, and the others cost it nothing.
class Component : public Tracked {
 public:
  virtual ~Component() = default;

  // Not yet available in a constructor.
  Object& object() const { return *object_; }
  bool IsAttached() const { return object_ != nullptr; }

  // Shorthands for the commonest things to do with the object.
  void SetActive(bool active);
  bool IsActive() const;
  Vec2 WorldPosition() const;

  void SetEnabled(bool enabled);
  bool enabled() const { return enabled_; }
  bool IsRunning() const { return running_; }

  // Runs the routine's first step at once. It ends with this component or when the object is
  // deactivated; on an inactive object it never starts.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutines();

  // A delayed call in game time. It goes on while the object is inactive.
  void After(double seconds, std::function<void()> call);
  void CancelDelayedCalls();

  // Takes effect at the end of the frame.
  void Destroy();

  std::string ClassName() const;

  static Runtime& runtime();
  static Scene& scene();
  static Platform& platform();
  static Clock& clock();
  static Input& input();
  static Random& random();

  // The pointer on this object's control or collider. A click is a release where the press began.
  virtual void OnPress(const Pointer&) {}
  virtual void OnDrag(const Pointer&) {}
  virtual void OnRelease(const Pointer&) {}
  virtual void OnClick(const Pointer&) {}

  // Creation calls run from the lowest number up, and otherwise in the order of building.
  int createOrder = 0;

 protected:
  // Once, when the object is first active in a scene that is built and wired whole.
  virtual void OnCreate() {}
  // Once, after the scene's creation calls and before this component's first frame.
  virtual void OnStart() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  // Only after a creation call. The rest of the scene is still there.
  virtual void OnDestroy() {}

  // Losing the focus is a pause and regaining it a resume.
  virtual void OnPause() {}
  virtual void OnResume() {}
  virtual void OnQuit() {}

 private:
  friend class LifeCycle;
  friend class Object;
  friend class References;
  friend class Scheduler;

  virtual void OnPhysicsStep();
  virtual void OnFrame();
  // Advances the clock of an animation.
  virtual void OnAnimate();
  virtual void OnLateFrame();
  // Only in frames that are drawn or hit-tested: works out what an animation looks like now.
  virtual void OnPose();

  // Right after construction, for the engine's components that their object must know of.
  virtual void OnAttach() {}

  static constexpr int kNotListed = -1;
  static constexpr int kNeverListed = -2;

  Object* object_ = nullptr;
  std::vector<Reference> unsettled_;
  std::array<int, kPhaseCount> slots_{kNotListed, kNotListed, kNotListed, kNotListed, kNotListed};
  bool enabled_ = true;
  bool admitted_ = false;
  bool created_ = false;
  bool started_ = false;
  bool running_ = false;
  bool hasRoutines_ = false;
};

}  // namespace tovalin
