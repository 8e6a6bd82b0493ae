#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "base/Handle.h"
#include "engine/Clock.h"
#include "engine/Routine.h"

namespace tovalin {

class Component;

// Resumes routines and makes delayed calls, in the order in which they were started.
class Scheduler {
 public:
  explicit Scheduler(const Clock& clock) : clock_(clock) {}

  RoutineHandle Start(Component& owner, Routine routine);
  bool IsRunning(std::uint64_t id) const;
  void Stop(std::uint64_t id);
  void StopAllOf(const Component& owner);

  // The call is dropped if its owner is gone by then.
  void Delay(const Tracked& owner, double gameSeconds, std::function<void()> call);
  void CancelDelayedOf(const Tracked& owner);

  void RunDue();
  // Resumes the routines that wait for a physics step or for the end of the frame.
  void Signal(Wait::Kind moment);
  bool IsAnyWaitingFor(Wait::Kind moment) const;

  // Frees the routines that have ended. None may be in the middle of a step.
  void Sweep();

 private:
  struct Running {
    std::uint64_t id;
    const Component* owner;  // Null once the routine has ended or been stopped.
    Routine routine;
    Wait::Kind waitsFor = Wait::Kind::NextFrame;
    double due = 0;
    std::int64_t waitingSince = 0;  // A frame's number.
  };
  struct Delayed {
    Handle<const Tracked> owner;
    double due;
    std::int64_t madeIn;
    std::function<void()> call;
  };

  bool IsDue(std::size_t index) const;
  bool HasCome(double due, TimeBase base) const;
  void Step(std::size_t index);
  void MakeDelayedCalls();

  const Clock& clock_;
  std::vector<Running> running_;
  std::vector<Delayed> delayed_;
  std::uint64_t lastId_ = 0;
  bool anyEnded_ = false;
};

}  // namespace tovalin
