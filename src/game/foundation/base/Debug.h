#pragma once

#include <exception>
#include <functional>
#include <span>
#include <string_view>

#include "base/Color.h"
#include "base/Format.h"
#include "base/Log.h"

namespace tovalin {

class Component;
class Object;

// A developer's log lines, marks in the world and stopwatch. A line with a context ends in its
// path.
class Debug {
 public:
  static bool isDebugBuild();

  static void Log(std::string_view message, const Object* context = nullptr) {
    Write(LogLevel::Info, message, context);
  }
  static void LogWarning(const auto& message, const Object* context = nullptr) {
    Write(LogLevel::Warning, ToText(message), context);
  }
  static void LogError(std::string_view message, const Object* context = nullptr) {
    Write(LogLevel::Error, message, context);
  }
  static void LogException(const std::exception& exception) { LogError(exception.what()); }

  // Lists are not logged.
  template <class T>
  static void Log(std::span<T> /*array*/) {}
  template <class T>
  static void Log(std::string_view /*format*/, std::span<T> /*array*/) {}

  static void LogFormat(const Object* context, std::string_view format, const auto&... args) {
    Log(Format(format, args...), context);
  }
  static void LogWarningFormat(const Object* context, std::string_view format,
                               const auto&... args) {
    LogWarning(Format(format, args...), context);
  }
  static void LogErrorFormat(const Object* context, std::string_view format, const auto&... args) {
    LogError(Format(format, args...), context);
  }
  static void LogFormat(std::string_view format, const auto&... args) {
    Log(Format(format, args...));
  }
  static void LogWarningFormat(std::string_view format, const auto&... args) {
    LogWarning(Format(format, args...));
  }
  static void LogErrorFormat(std::string_view format, const auto&... args) {
    LogError(Format(format, args...));
  }

  // Shown for `duration` seconds; with `depthTest`, whatever stands on the line hides it.
  static void DrawLine(Vec2 start, Vec2 end, Color color, float duration, bool depthTest);
  static void DrawRay(Vec2 start, Vec2 dir, Color color, float duration, bool depthTest) {
    DrawLine(start, start + dir, color, duration, depthTest);
  }

  // These throw when the condition is false.
  static void Assert(bool condition);
  static void Assert(bool condition, std::string_view message);

  // Runs the action, and logs that the caller has called the method of that name.
  static void PrintMethod(const Component& caller, std::string_view method,
                          const std::function<void()>& action);

  // Each logs the milliseconds counted so far.
  static void StartWatch();
  static void StopWatch();
  static void RestartWatch();

 private:
  static void Write(LogLevel level, std::string_view message, const Object* context);
};

}  // namespace tovalin
