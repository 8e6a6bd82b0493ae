#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/motion/Clip.h"

namespace tovalin {

// A state machine of clips, in layers that play side by side.
//
//   auto& door = object.Add<Animator>();
//   door.State("Shut");
//   door.State("Open", 0.4f).Rotate(leaf, {{0, 0}, {0.4f, 80, Ease::OutBack}}).At(0.2f, creak);
//   door.When("Visitor", true, "Open").When("Visitor", false, "Shut");
//
// A layer begins in its first state, and does so again after its object has been inactive, unless
// it was told to play something else meanwhile.
class Animator : public Component {
 public:
  static constexpr int kAnyLayer = -1;

  explicit Animator(TimeBase timeBase = TimeBase::Game) : timeBase(timeBase) {}

  Clip& State(std::string name, float length = 0, int layer = 0);

  // Transitions, from the state `from` or from any. A trigger restarts a state that is playing.
  Animator& OnTrigger(std::string trigger, std::string to, std::string from = {});
  Animator& When(std::string flag, bool value, std::string to, std::string from = {});

  // `Play` leaves the current state alone; `Restart` plays it again from its beginning.
  void Play(std::string_view state, int layer = kAnyLayer);
  void Restart(std::string_view state, int layer = kAnyLayer);

  // A trigger that no transition takes at once is forgotten.
  void SetTrigger(std::string_view trigger);
  void SetBool(std::string_view flag, bool value);
  bool GetBool(std::string_view flag) const;

  std::string_view CurrentState(int layer = 0) const;
  bool IsIn(std::string_view state, int layer = 0) const { return CurrentState(layer) == state; }

  TimeBase timeBase;
  float speed = 1;

  // Works the tracks out in every frame, for a clip that moves something that the game reads.
  bool alwaysPosed = false;

 private:
  struct Layer {
    std::vector<std::unique_ptr<Clip>> clips;
    const Clip* current = nullptr;
    float time = 0;
    std::size_t nextCue = 0;
    int entries = 0;  // Tells that an event has changed the state.
    bool resting = false;
  };
  struct Transition {
    enum class On { Trigger, True, False } on;
    std::string parameter;
    std::string to;
    std::string from;
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnAnimate() override;
  void OnPose() override;

  static const Clip* ClipOf(const Layer& layer);
  static const Clip* Find(const Layer& layer, std::string_view state);
  void Switch(std::string_view state, int layer, bool restart);
  void Enter(Layer& layer, const Clip& clip);
  void Advance(Layer& layer, float seconds);
  bool FireCues(Layer& layer);
  void FollowFlags();
  bool Take(const Transition& transition, Layer& layer);
  static void Leave(const Layer& layer);
  static void PoseLayer(const Layer& layer);

  std::vector<Layer> layers_;
  std::vector<Transition> transitions_;
  std::vector<std::string> raisedFlags_;
};

}  // namespace tovalin
