/*
 * Writes log lines, draws temporary lines in the world and times spans of code. The watch calls
 * share one optional stopwatch kept by the current runtime, which comes into being on first use.
 * Starting and stopping add up over several spans, while a restart begins again from zero.
 */
#include "game/foundation/base/Debug.h"

#include <stdexcept>

#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/draw/Shapes.h"
#include "platform/Platform.h"

namespace tovalin {
namespace {

constexpr float kLineWidth = 0.08f;
constexpr int kOnTheGround = -10000;
constexpr int kOverEverything = 100000;

class Stopwatch {
 public:
  // A running watch keeps its first start, so starting twice loses no time.
  void Start() { startedAt_ = startedAt_.value_or(Now()); }
  // Emptying `startedAt_` marks the watch as stopped; a second stop then adds practically nothing.
  void Stop() { counted_ += Now() - std::exchange(startedAt_, std::nullopt).value_or(Now()); }
  // Includes the span still running: 1.5 s counted and 0.25 s since the start give 1750.
  long Milliseconds() const {
    return std::lround((counted_ + Now() - startedAt_.value_or(Now())) * 1000);
  }

 private:
  static double Now() { return Component::platform().clock.RealSeconds(); }

  std::optional<double> startedAt_;
  double counted_ = 0;
};

// Empty until the first start or restart, which is how `StopWatch` knows that there is nothing to
// stop.
std::optional<Stopwatch>& SharedWatch() {
  return Runtime::Current().Shared<std::optional<Stopwatch>>();
}

Stopwatch& Watch() { return SharedWatch() ? *SharedWatch() : SharedWatch().emplace(); }

}  // namespace

bool Debug::isDebugBuild() {
#ifdef NDEBUG
  return false;
#else
  return true;
#endif
}

void Debug::DrawLine(Vec2 start, Vec2 end, Color color, float duration, bool depthTest) {
  Object& mark = Component::scene().world().AddChild();
  mark.Add<Line>(std::vector{start, end}, kLineWidth, color,
                 depthTest ? kOnTheGround : kOverEverything);
  mark.Destroy(duration);
}

void Debug::Assert(bool condition) {
  if (!condition) throw std::logic_error("an assertion failed");
}

void Debug::Assert(bool condition, std::string_view message) {
  // Logged first, because the failing check below throws.
  if (!condition) LogError(message);
  Assert(condition);
}

void Debug::PrintMethod(const Component& caller, std::string_view method,
                        const std::function<void()>& action) {
  action();
  LogFormat("{0} called {1}", caller.ClassName(), method);
}

void Debug::StartWatch() {
  LogFormat("Debug::sw start:: sw - {0}ms", Watch().Milliseconds());
  Watch().Start();
}

void Debug::StopWatch() {
  if (!SharedWatch()) return Log("(!!) Debug::sw stop:: Use StartWatch() first!");
  Watch().Stop();
  LogFormat("Debug::sw stop:: sw - {0}ms", Watch().Milliseconds());
}

void Debug::RestartWatch() {
  LogFormat("Debug::sw restart:: sw - [before] {0}ms / [now] 0.0ms", Watch().Milliseconds());
  // A new stopwatch replaces the old one, dropping its counted time, and runs at once.
  SharedWatch().emplace().Start();
}

void Debug::Write(LogLevel level, std::string_view message, const Object* context) {
  WriteLog(level, context ? Format("{0} ({1})", message, context->Path()) : std::string(message));
}

}  // namespace tovalin
