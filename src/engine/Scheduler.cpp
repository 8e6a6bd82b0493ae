/*
 * Steps routines and makes delayed calls from two lists. `Start` runs a routine at once up to its
 * first wait; after that `RunDue` and `Signal` resume it when its wait is over. An entry that has
 * ended or been stopped only loses its owner, which keeps indexes good while a loop runs. `Sweep`
 * erases such routines later, and `MakeDelayedCalls` erases spent calls after its own loop.
 */
#include "engine/Scheduler.h"

#include <algorithm>

#include "engine/Component.h"

namespace tovalin {

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
  const std::uint64_t id = ++lastId_;
  owner.hasRoutines_ = true;
  running_.push_back({id, &owner, std::move(routine)});
  // A routine that never waits is over before its handle is returned, and `IsRunning` then answers
  // false.
  Step(running_.size() - 1);
  return RoutineHandle(id);
}

bool Scheduler::IsRunning(std::uint64_t id) const {
  const auto found = std::ranges::find(running_, id, &Running::id);
  return found != running_.end() && found->owner;
}

void Scheduler::Stop(std::uint64_t id) {
  const auto found = std::ranges::find(running_, id, &Running::id);
  // A routine may stop itself in the middle of a step. Erasing the entry here would destroy the
  // frame that is being run.
  if (found != running_.end()) found->owner = nullptr;
  anyEnded_ = true;
}

void Scheduler::StopAllOf(const Component& owner) {
  if (!owner.hasRoutines_) return;
  for (Running& entry : running_) {
    if (entry.owner == &owner) entry.owner = nullptr;
  }
  anyEnded_ = true;
}

void Scheduler::Delay(const Tracked& owner, double gameSeconds, std::function<void()> call) {
  delayed_.push_back(
      {&owner, clock_.gameTime() + gameSeconds, clock_.frameCount(), std::move(call)});
}

void Scheduler::CancelDelayedOf(const Tracked& owner) {
  for (Delayed& entry : delayed_) {
    if (entry.owner == &owner) entry.owner = nullptr;
  }
}

// A step may start routines and so move the lists: the loops go by index, and leave what is new for
// the next time.
void Scheduler::RunDue() {
  for (std::size_t i = 0, count = running_.size(); i < count; ++i) {
    if (IsDue(i)) Step(i);
  }
  MakeDelayedCalls();
}

void Scheduler::Signal(Wait::Kind moment) {
  for (std::size_t i = 0, count = running_.size(); i < count; ++i) {
    if (running_[i].owner && running_[i].waitsFor == moment) Step(i);
  }
}

bool Scheduler::IsAnyWaitingFor(Wait::Kind moment) const {
  return std::ranges::any_of(
      running_, [moment](const Running& entry) { return entry.owner && entry.waitsFor == moment; });
}

void Scheduler::Sweep() {
  if (std::exchange(anyEnded_, false)) {
    std::erase_if(running_, [](const Running& entry) { return !entry.owner; });
  }
}

bool Scheduler::IsDue(std::size_t index) const {
  const Running& entry = running_[index];
  // A wait begun in this frame is not over in this frame, however short. A wait of 0 seconds begun
  // in frame 10 ends in frame 11 at the earliest.
  if (!entry.owner || entry.waitingSince == clock_.frameCount()) return false;
  switch (entry.waitsFor) {
    case Wait::Kind::NextFrame:
      return true;
    case Wait::Kind::GameTime:
      return HasCome(entry.due, TimeBase::Game);
    case Wait::Kind::RealTime:
      return HasCome(entry.due, TimeBase::Real);
    case Wait::Kind::Until:
      return entry.routine.frame_.promise().wait.condition();
    default:
      return false;
  }
}

bool Scheduler::HasCome(double due, TimeBase base) const {
  // So that sixty sixtieths make a second, however they were rounded.
  constexpr double kSlack = 1e-6;
  return clock_.Now(base) + kSlack >= due;
}

void Scheduler::Step(std::size_t index) {
  // The frame is copied out because the resumed code may start a routine and so move `running_`.
  // The entry is looked up again afterwards for the same reason.
  const Routine::Frame frame = running_[index].routine.frame_;
  frame.promise().innermost.resume();

  Running& entry = running_[index];
  if (frame.done()) {
    entry.owner = nullptr;
    anyEnded_ = true;
    return;
  }
  const Wait& wait = frame.promise().wait;
  const TimeBase base = wait.kind == Wait::Kind::RealTime ? TimeBase::Real : TimeBase::Game;
  entry.waitsFor = wait.kind;
  entry.due = clock_.Now(base) + wait.seconds;
  entry.waitingSince = clock_.frameCount();
}

void Scheduler::MakeDelayedCalls() {
  // NOLINTNEXTLINE(modernize-loop-convert): by index, for the list may grow meanwhile.
  for (std::size_t i = 0, count = delayed_.size(); i < count; ++i) {
    Delayed& entry = delayed_[i];
    if (!entry.owner || entry.madeIn == clock_.frameCount() ||
        !HasCome(entry.due, TimeBase::Game)) {
      continue;
    }
    // The entry is marked as spent and its function moved out before the call, since the call may
    // add to `delayed_` and leave `entry` dangling.
    entry.owner = nullptr;
    std::exchange(entry.call, nullptr)();
  }
  std::erase_if(delayed_, [](const Delayed& entry) { return !entry.owner; });
}

}  // namespace tovalin
