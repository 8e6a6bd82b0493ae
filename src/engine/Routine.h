#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

namespace tovalin {

// What a routine can `co_await`. A plain value, so one can be kept and shared; each use counts from
// the moment it is awaited. A timed wait lasts at least until the next frame.
struct Wait {
  enum class Kind { NextFrame, GameTime, RealTime, Until, PhysicsStep, EndOfFrame };

  Wait() = default;
  explicit Wait(Kind kind, double seconds = 0, std::function<bool()> condition = {})
      : kind(kind), seconds(seconds), condition(std::move(condition)) {}

  Kind kind = Kind::NextFrame;
  double seconds = 0;
  std::function<bool()> condition;
};

inline Wait NextFrame() { return Wait(Wait::Kind::NextFrame); }
inline Wait GameTime(double seconds) { return Wait(Wait::Kind::GameTime, seconds); }
inline Wait RealTime(double seconds) { return Wait(Wait::Kind::RealTime, seconds); }
inline Wait PhysicsStep() { return Wait(Wait::Kind::PhysicsStep); }

// Ends in this same frame, once it has been drawn.
inline Wait EndOfFrame() { return Wait(Wait::Kind::EndOfFrame); }

// Asked at once and then every frame. Name a lambda that captures by value before awaiting it:
// GCC 12 destroys such a temporary twice.
inline Wait Until(std::function<bool()> condition) {
  return Wait(Wait::Kind::Until, 0, std::move(condition));
}

// Timed behaviour written as a coroutine. Calling one only makes it; it runs once a component
// starts it (`Component::StartRoutine`) or another routine awaits it. Take arguments by value or
// pointer, and never make a capturing lambda a routine.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(frame_, other.frame_);
    return *this;
  }
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  // False for none, and once it has been handed on.
  explicit operator bool() const { return static_cast<bool>(frame_); }

  // Awaiting a routine runs it to its end as a part of the awaiting one.
  bool await_ready() const { return !frame_; }
  Frame await_suspend(Frame caller);
  void await_resume() const {}

 private:
  friend class Scheduler;

  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

struct Routine::promise_type {
  struct Waiting {
    bool over;
    bool await_ready() const { return over; }
    void await_suspend(Frame) const {}
    void await_resume() const {}
  };
  struct Returning {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Frame ended) const noexcept;
    void await_resume() const noexcept {}
  };

  Routine get_return_object() { return Routine(innermost = Frame::from_promise(*this)); }
  std::suspend_always initial_suspend() const { return {}; }
  Returning final_suspend() const noexcept { return {}; }
  void return_void() const {}
  void unhandled_exception() const { throw; }

  Waiting await_transform(const Wait& next);
  Routine&& await_transform(Routine&& inner) const { return std::move(inner); }

  // Frames are kept for reuse, so that a routine begun in a steady game asks for no memory.
  static void* operator new(std::size_t size);
  static void operator delete(void* frame, std::size_t size) noexcept;

  Frame caller;
  promise_type* outermost = this;

  // Kept by the outermost routine for the whole chain.
  Frame innermost;
  Wait wait;
};

// Names a started routine, to stop it or to ask whether it still runs.
class RoutineHandle {
 public:
  RoutineHandle() = default;

  bool IsRunning() const;
  explicit operator bool() const { return IsRunning(); }

  // A routine that stops itself runs on to its next wait. Harmless when nothing runs.
  void Stop();

 private:
  friend class Scheduler;

  explicit RoutineHandle(std::uint64_t id) : id_(id) {}

  std::uint64_t id_ = 0;
};

}  // namespace tovalin
