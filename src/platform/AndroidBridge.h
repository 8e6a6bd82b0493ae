#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace tovalin {

class JavaObject;

// A value handed to Java: a whole number, a text or an object.
using JavaValue = std::variant<int, std::string, std::shared_ptr<JavaObject>>;

// An object of the Android runtime, held for as long as the game keeps it.
class JavaObject {
 public:
  virtual ~JavaObject() = default;

  // Calls a method of the object, and answers what it returned, or none.
  virtual std::shared_ptr<JavaObject> Call(std::string_view method,
                                           std::span<const JavaValue> arguments) = 0;
};

// The activity that the game runs in.
class AndroidActivity : public JavaObject {
 public:
  // Hands `step` to the activity's interface thread, which runs it later. The step must touch
  // nothing of the game.
  virtual void RunOnUiThread(std::function<void()> step) = 0;
};

// The bridge to the Android runtime. Elsewhere there is no activity, and static calls answer none.
class AndroidBridge {
 public:
  virtual ~AndroidBridge() = default;

  virtual std::shared_ptr<AndroidActivity> CurrentActivity() = 0;
  virtual std::shared_ptr<JavaObject> CallStatic(std::string_view javaClass,
                                                 std::string_view method,
                                                 std::span<const JavaValue> arguments) = 0;
};

}  // namespace tovalin
