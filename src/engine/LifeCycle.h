#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/Object.h"

namespace tovalin {

class Scheduler;

// Takes components from their building to their destruction, and makes the calls in between.
class LifeCycle {
 public:
  enum class Notice { Pause, Resume, Quit };

  explicit LifeCycle(Scheduler& scheduler) : scheduler_(scheduler) {}

  // A new component hears nothing until it has been admitted.
  void Enrol(Component& component) { newcomers_.emplace_back(&component); }

  // Runs `build`, then admits what it made, unless this is itself a part of a larger build.
  void Build(const std::function<void()>& build);

  // Makes the calls that a change of a component's or its object's switch calls for.
  void Refresh(Component& component);

  void RunStartCalls();
  void Run(Phase phase);
  void Unsubscribe(Component& component, Phase phase);
  void Announce(Object& root, Notice notice);

  void DestroyLater(Object& object) { doomedObjects_.emplace_back(&object); }
  void DestroyLater(Component& component) { doomedComponents_.emplace_back(&component); }
  void DestroyDoomed();

  // Makes the last calls of everything from `root` down, which may then be freed.
  void Retire(Object& root);

 private:
  struct CallList {
    std::vector<Component*> members;  // Null where one has left.
    bool hasGaps = false;
  };

  void AdmitFrom(std::size_t first);
  static void SettleReferences(Component& component);
  void Enter(Component& component);
  void Leave(Component& component);
  void Retire(Component& component);
  void List(Component& component);
  void Unlist(Component& component, int phase);
  void CloseGaps(int phase);

  Scheduler& scheduler_;
  std::vector<Handle<Component>> newcomers_;
  std::vector<Handle<Component>> unstarted_;
  std::array<CallList, kPhaseCount> lists_;
  std::vector<Handle<Object>> doomedObjects_;
  std::vector<Handle<Component>> doomedComponents_;
  int buildDepth_ = 0;
};

}  // namespace tovalin
