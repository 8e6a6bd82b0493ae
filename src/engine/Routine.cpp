#include "engine/Routine.h"

#include <array>
#include <new>
#include <vector>

#include "engine/Runtime.h"
#include "engine/Scheduler.h"

namespace tovalin {
namespace {

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer is to see every frame come and go.
constexpr bool kReuseFrames = false;
#else
constexpr bool kReuseFrames = true;
#endif

// Frames of up to 4 KiB, by multiples of 64 bytes. The free lists keep what the busiest moment
// needed, for as long as the program runs: a frame may be given back while statics are destroyed.
class FramePool {
 public:
  static constexpr std::size_t kStep = 64;
  static constexpr std::size_t kClasses = 64;

  static bool Takes(std::size_t size) { return kReuseFrames && size <= kStep * kClasses; }

  void* Take(std::size_t size) {
    std::vector<void*>& list = free_[Class(size)];
    if (list.empty()) return ::operator new((Class(size) + 1) * kStep);
    void* frame = list.back();
    list.pop_back();
    return frame;
  }

  void Give(void* frame, std::size_t size) { free_[Class(size)].push_back(frame); }

 private:
  static std::size_t Class(std::size_t size) { return (size + kStep - 1) / kStep - 1; }

  std::array<std::vector<void*>, kClasses> free_;
};

FramePool& Pool() {
  thread_local auto* const pool = new FramePool;
  return *pool;
}

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
  return FramePool::Takes(size) ? Pool().Take(size) : ::operator new(size);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
  if (FramePool::Takes(size)) {
    Pool().Give(frame, size);
  } else {
    ::operator delete(frame);
  }
}

Routine::Frame Routine::await_suspend(Frame caller) {
  promise_type& inner = frame_.promise();
  inner.caller = caller;
  inner.outermost = caller.promise().outermost;
  return inner.outermost->innermost = frame_;
}

std::coroutine_handle<> Routine::promise_type::Returning::await_suspend(
    Frame ended) const noexcept {
  promise_type& promise = ended.promise();
  if (!promise.caller) return std::noop_coroutine();
  return promise.outermost->innermost = promise.caller;
}

Routine::promise_type::Waiting Routine::promise_type::await_transform(const Wait& next) {
  outermost->wait = next;
  return {next.kind == Wait::Kind::Until && next.condition()};
}

bool RoutineHandle::IsRunning() const {
  return id_ != 0 && Runtime::Current().scheduler().IsRunning(id_);
}

void RoutineHandle::Stop() {
  if (id_ != 0) Runtime::Current().scheduler().Stop(std::exchange(id_, 0));
}

}  // namespace tovalin
