/*
 * Runs the current clip of each layer: `OnAnimate` moves time on and fires cues, while `OnPose`
 * applies the tracks. A state is entered through `Enter`, whether it was asked for by name, by a
 * trigger, by a flag or by the end of a clip. Cue events may change the state from within, so
 * `entries` counts the changes and `FireCues` stops when it sees one. Flags last until they are
 * lowered or the object goes inactive, but a trigger is tried only once.
 */
#include "engine/motion/Animator.h"

#include <algorithm>

#include "engine/Scene.h"

namespace tovalin {

Clip& Animator::State(std::string name, float length, int layer) {
  // Clips live behind pointers, so adding layers or states leaves earlier references and `current`
  // valid.
  if (layer >= std::ssize(layers_)) layers_.resize(layer + 1);
  return *layers_[layer].clips.emplace_back(std::make_unique<Clip>(std::move(name), length));
}

Animator& Animator::OnTrigger(std::string trigger, std::string to, std::string from) {
  transitions_.push_back(
      {Transition::On::Trigger, std::move(trigger), std::move(to), std::move(from)});
  return *this;
}

Animator& Animator::When(std::string flag, bool value, std::string to, std::string from) {
  const Transition::On on = value ? Transition::On::True : Transition::On::False;
  transitions_.push_back({on, std::move(flag), std::move(to), std::move(from)});
  return *this;
}

void Animator::Play(std::string_view state, int layer) { Switch(state, layer, /*restart=*/false); }
void Animator::Restart(std::string_view state, int layer) {
  Switch(state, layer, /*restart=*/true);
}

void Animator::Switch(std::string_view state, int layer, bool restart) {
  for (int i = 0; i < std::ssize(layers_); ++i) {
    // With `kAnyLayer`, the first layer that has the state takes it and the others are left alone.
    const Clip* clip = layer == kAnyLayer || layer == i ? Find(layers_[i], state) : nullptr;
    if (!clip) continue;
    if (restart || layers_[i].current != clip) Enter(layers_[i], *clip);
    return;
  }
  scene().Report("the animator at \"" + object().Path() + "\" has no state \"" +
                 std::string(state) + '"');
}

void Animator::SetTrigger(std::string_view trigger) {
  for (Layer& layer : layers_) {
    for (const Transition& transition : transitions_) {
      const bool listens =
          transition.on == Transition::On::Trigger && transition.parameter == trigger;
      if (listens && Take(transition, layer)) break;
    }
  }
}

void Animator::SetBool(std::string_view flag, bool value) {
  // Also keeps a flag from being stored twice.
  if (GetBool(flag) == value) return;
  if (value) {
    raisedFlags_.emplace_back(flag);
  } else {
    std::erase(raisedFlags_, flag);
  }
  FollowFlags();
}

bool Animator::GetBool(std::string_view flag) const {
  return std::ranges::find(raisedFlags_, flag) != raisedFlags_.end();
}

std::string_view Animator::CurrentState(int layer) const {
  const Clip* clip = layer < std::ssize(layers_) ? ClipOf(layers_[layer]) : nullptr;
  return clip ? clip->name() : std::string_view();
}

void Animator::OnEnable() {
  for (Layer& layer : layers_) {
    if (const Clip* clip = ClipOf(layer)) Enter(layer, *clip);
  }
}

void Animator::OnDisable() {
  // An animator that is only switched off keeps its pose, and its state for when it is on again.
  if (IsActive()) return OnPose();
  for (Layer& layer : layers_) {
    Leave(layer);
    layer.current = nullptr;
    // Tells a `FireCues` still under way that its state is gone.
    ++layer.entries;
  }
  raisedFlags_.clear();
}

void Animator::OnAnimate() {
  for (Layer& layer : layers_) {
    if (layer.current && !layer.resting) Advance(layer, clock().Delta(timeBase) * speed);
  }
  if (alwaysPosed) OnPose();
}

void Animator::OnPose() {
  for (const Layer& layer : layers_) {
    if (!layer.resting) PoseLayer(layer);
  }
}

const Clip* Animator::ClipOf(const Layer& layer) {
  // A layer that has not begun counts as being in its first state.
  return layer.current || layer.clips.empty() ? layer.current : layer.clips.front().get();
}

const Clip* Animator::Find(const Layer& layer, std::string_view state) {
  for (const auto& clip : layer.clips) {
    if (clip->name() == state) return clip.get();
  }
  return nullptr;
}

void Animator::Enter(Layer& layer, const Clip& clip) {
  // The old clip must be left while it is still `current`. A restart of the same clip doesn't put
  // its tracks to rest.
  if (IsRunning() && layer.current != &clip) Leave(layer);
  layer.current = &clip;
  layer.time = 0;
  layer.nextCue = 0;
  layer.resting = false;
  ++layer.entries;
  if (IsRunning() && FireCues(layer)) PoseLayer(layer);
}

void Animator::Advance(Layer& layer, float seconds) {
  const Clip& clip = *layer.current;
  layer.time += seconds;
  // Once a cue has changed the state, `clip` is no longer the one that the layer's time belongs
  // to.
  if (!FireCues(layer) || layer.time < clip.length_) return;

  if (clip.loops_ && clip.length_ > 0) {
    // Carries the overshoot into the next lap: 0.45 in a clip of 0.4 becomes 0.05, and cues up to
    // there fire now.
    layer.time = std::fmod(layer.time, clip.length_);
    layer.nextCue = 0;
    FireCues(layer);
  } else if (!clip.next_.empty()) {
    Restart(clip.next_, static_cast<int>(&layer - layers_.data()));
  } else if (!clip.loops_) {
    layer.time = clip.length_;
    layer.resting = true;
    PoseLayer(layer);
  }
  // `SetBool` looks only when a flag changes, so a flag that was already up for a state entered
  // here is followed now.
  FollowFlags();
}

// False when an event has changed the state.
bool Animator::FireCues(Layer& layer) {
  const std::vector<Clip::Cue>& cues = layer.current->cues_;
  const int entry = layer.entries;
  while (layer.nextCue < cues.size() && cues[layer.nextCue].seconds <= layer.time) {
    // Steps on before the event runs, since the event may enter a state and set `nextCue` back to
    // 0.
    cues[layer.nextCue++].event();
    // Comparing entries rather than clips also notices a restart of the same clip.
    if (layer.entries != entry) return false;
  }
  return true;
}

void Animator::FollowFlags() {
  for (Layer& layer : layers_) {
    for (const Transition& transition : transitions_) {
      if (transition.on == Transition::On::Trigger) continue;
      const bool holds = GetBool(transition.parameter) == (transition.on == Transition::On::True);
      if (holds && Take(transition, layer)) break;
    }
  }
}

bool Animator::Take(const Transition& transition, Layer& layer) {
  const Clip* to = Find(layer, transition.to);
  const Clip* from = ClipOf(layer);
  // `from` can't be null here: a layer in which `to` was found has at least a first state.
  if (!to || (!transition.from.empty() && transition.from != from->name())) return false;
  if (to != from || transition.on == Transition::On::Trigger) Enter(layer, *to);
  // Also true when the layer is already there, which keeps later transitions from being tried.
  // With two flags up, it could otherwise swing between their states.
  return true;
}

void Animator::Leave(const Layer& layer) {
  if (!layer.current) return;
  for (const Clip::Track& track : layer.current->tracks_) {
    // Without a rest, it must be left the same whether or not it was ever drawn.
    track.rest ? track.rest() : track.pose(layer.time);
  }
}

void Animator::PoseLayer(const Layer& layer) {
  if (!layer.current) return;
  for (const Clip::Track& track : layer.current->tracks_) track.pose(layer.time);
}

}  // namespace tovalin
