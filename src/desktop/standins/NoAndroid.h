#pragma once

#include "platform/AndroidBridge.h"

namespace tovalin {

// A desktop runs no Android runtime: there is no activity, and nothing answers a static call.
class NoAndroid : public AndroidBridge {
 public:
  std::shared_ptr<AndroidActivity> CurrentActivity() override { return nullptr; }
  std::shared_ptr<JavaObject> CallStatic(std::string_view /*javaClass*/,
                                         std::string_view /*method*/,
                                         std::span<const JavaValue> /*arguments*/) override {
    return nullptr;
  }
};

}  // namespace tovalin
