#include "engine/Routine.h"

#include "engine/Runtime.h"
#include "engine/Scheduler.h"

namespace tovalin {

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
