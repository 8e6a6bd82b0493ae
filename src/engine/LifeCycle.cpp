/*
 * Takes components from being built to being destroyed. New ones wait in `newcomers_` until
 * AdmitFrom wires and creates them; Refresh then compares the switches with `running_` and goes
 * through Enter or Leave. RunStartCalls puts running ones on the phase lists that Run walks, and
 * DestroyDoomed retires and removes what was marked. The calls made on the way may build, switch
 * or doom other components, so flags are set before a call and lists are walked by index.
 */
#include "engine/LifeCycle.h"

#include <algorithm>

#include "engine/Scene.h"
#include "engine/Scheduler.h"

namespace tovalin {
namespace {

// By index, since a visit may add components and children.
template <class Visit>
void ForEachComponent(Object& object, const Visit& visit) {
  // NOLINTNEXTLINE(modernize-loop-convert): by index, for the list may grow meanwhile.
  for (std::size_t i = 0; i < object.components().size(); ++i) visit(*object.components()[i]);
  // NOLINTNEXTLINE(modernize-loop-convert): by index, for the list may grow meanwhile.
  for (std::size_t i = 0; i < object.children().size(); ++i) {
    ForEachComponent(*object.children()[i], visit);
  }
}

}  // namespace

void LifeCycle::Build(const std::function<void()>& build) {
  const std::size_t first = newcomers_.size();
  ++buildDepth_;
  build();
  // A nested build leaves its newcomers to the outermost one, so that none is created before the
  // whole is built. Those waiting below `first` stay for RunStartCalls.
  if (--buildDepth_ == 0) AdmitFrom(first);
}

void LifeCycle::AdmitFrom(std::size_t first) {
  std::vector<Component*> admitted;
  for (std::size_t i = first; i < newcomers_.size(); ++i) {
    if (newcomers_[i]) admitted.push_back(newcomers_[i].get());
  }
  // Shortened before the first creation call, since that call may build more and come back here.
  newcomers_.resize(first);
  // Equal numbers keep the order of building: 0, -1, 0 runs as second, first, third.
  std::ranges::stable_sort(admitted, {}, &Component::createOrder);

  for (Component* component : admitted) {
    SettleReferences(*component);
    component->admitted_ = true;
  }
  // A loop of its own, so that the first creation call already finds the others wired and
  // admitted.
  for (Component* component : admitted) Refresh(*component);
}

void LifeCycle::SettleReferences(Component& component) {
  for (const Reference& reference : std::exchange(component.unsettled_, {})) {
    if (reference.settle(reference.field)) continue;
    const std::string name = component.ClassName() + "::" + std::string(reference.name);
    if (Component::scene().IsLeftUnwired(name)) continue;
    Component::scene().Report(name + " is not wired (at \"" + component.object().Path() + "\")");
  }
}

void LifeCycle::Refresh(Component& component) {
  if (!component.object().IsActive()) scheduler_.StopAllOf(component);
  if (!component.admitted_) return;

  // The flag is set before the call, so a creation call that flips a switch and comes back here is
  // not made twice. On an inactive object the flag stays unset and the call waits.
  if (component.object().IsActive() && !std::exchange(component.created_, true)) {
    component.OnCreate();
  }
  // The creation call may have thrown either switch.
  const bool shouldRun = component.object().IsActive() && component.enabled_;
  if (shouldRun && !component.running_) Enter(component);
  if (!shouldRun && component.running_) Leave(component);
}

void LifeCycle::Enter(Component& component) {
  component.running_ = true;
  if (component.started_) {
    List(component);
  } else {
    unstarted_.emplace_back(&component);
  }
  component.OnEnable();
}

void LifeCycle::Leave(Component& component) {
  component.running_ = false;
  for (int phase = 0; phase < kPhaseCount; ++phase) Unlist(component, phase);
  component.OnDisable();
}

void LifeCycle::RunStartCalls() {
  while (!newcomers_.empty() || !unstarted_.empty()) {
    AdmitFrom(0);
    // NOLINTNEXTLINE(modernize-loop-convert): by index, for the list may grow meanwhile.
    for (std::size_t i = 0; i < unstarted_.size(); ++i) {
      Component* component = unstarted_[i].get();
      // A component switched off and on again before its start is queued twice; `started_` drops
      // the second entry. One that is off keeps the flag unset, and Enter queues it anew.
      if (!component || !component->running_ || std::exchange(component->started_, true)) continue;
      // Listed before the call: if the start call disables the component, Leave takes it off
      // again. In the other order it would end up listed while off.
      List(*component);
      component->OnStart();
    }
    unstarted_.clear();
  }
}

void LifeCycle::Run(Phase phase) {
  static constexpr void (Component::*kCalls[kPhaseCount])() = {
      &Component::OnPhysicsStep, &Component::OnFrame, &Component::OnAnimate,
      &Component::OnLateFrame, &Component::OnPose};

  const int index = static_cast<int>(phase);
  CloseGaps(index);
  // Seen through a reference, as the list may grow, but with a count taken beforehand: members
  // added meanwhile wait for the phase's next run.
  const std::vector<Component*>& members = lists_[index].members;
  // NOLINTNEXTLINE(modernize-loop-convert): by index, for the list may grow meanwhile.
  for (std::size_t i = 0, count = members.size(); i < count; ++i) {
    if (members[i]) (members[i]->*kCalls[index])();
  }
}

void LifeCycle::List(Component& component) {
  for (int phase = 0; phase < kPhaseCount; ++phase) {
    if (component.slots_[phase] != Component::kNotListed) continue;
    component.slots_[phase] = static_cast<int>(lists_[phase].members.size());
    lists_[phase].members.push_back(&component);
  }
}

void LifeCycle::Unlist(Component& component, int phase) {
  int& slot = component.slots_[phase];
  if (slot < 0) return;
  // Blanked and not erased, since Run may be walking this list and the other slots are indexes
  // into it.
  lists_[phase].members[slot] = nullptr;
  lists_[phase].hasGaps = true;
  slot = Component::kNotListed;
}

void LifeCycle::Unsubscribe(Component& component, Phase phase) {
  // Comes first, while the slot still tells the place; with the mark already set, Unlist would
  // leave the entry in the list.
  Unlist(component, static_cast<int>(phase));
  component.slots_[static_cast<int>(phase)] = Component::kNeverListed;
}

void LifeCycle::CloseGaps(int phase) {
  CallList& list = lists_[phase];
  if (!std::exchange(list.hasGaps, false)) return;
  std::erase(list.members, nullptr);
  // With a gap between two members, the second moves from slot 2 to slot 1.
  for (int slot = 0; Component * member : list.members) member->slots_[phase] = slot++;
}

void LifeCycle::Announce(Object& root, Notice notice) {
  ForEachComponent(root, [notice](Component& component) {
    if (!component.running_) return;
    switch (notice) {
      case Notice::Pause:
        return component.OnPause();
      case Notice::Resume:
        return component.OnResume();
      case Notice::Quit:
        return component.OnQuit();
    }
  });
}

void LifeCycle::DestroyDoomed() {
  scheduler_.Sweep();
  // Poses are not worked out in every frame, so nothing else would keep this list short.
  CloseGaps(static_cast<int>(Phase::Pose));

  // NOLINTNEXTLINE(modernize-loop-convert): by index, for the list may grow meanwhile.
  for (std::size_t i = 0; i < doomedComponents_.size(); ++i) {
    Component* component = doomedComponents_[i].get();
    if (!component) continue;
    Retire(*component);
    scheduler_.Sweep();
    component->object().Remove(*component);
  }
  doomedComponents_.clear();

  // NOLINTNEXTLINE(modernize-loop-convert): by index, for the list may grow meanwhile.
  for (std::size_t i = 0; i < doomedObjects_.size(); ++i) {
    Object* object = doomedObjects_[i].get();
    if (!object) continue;
    Retire(*object);
    object->Detach();
  }
  doomedObjects_.clear();
}

void LifeCycle::Retire(Object& root) {
  ForEachComponent(root, [this](Component& component) { Retire(component); });
  // A second round, since one component's last call may have started a routine on another that was
  // already retired.
  ForEachComponent(root, [this](Component& component) { scheduler_.StopAllOf(component); });
  scheduler_.Sweep();
}

void LifeCycle::Retire(Component& component) {
  // Cleared first: `created_` is about to be reset, and a Refresh out of the last calls would
  // otherwise create the component anew.
  component.admitted_ = false;
  if (component.running_) Leave(component);
  // Without a creation call there is no destroy call, and a second Retire does not repeat it.
  if (std::exchange(component.created_, false)) component.OnDestroy();
  scheduler_.StopAllOf(component);
}

}  // namespace tovalin
