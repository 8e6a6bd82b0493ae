#pragma once

#include <memory>

#include "engine/Component.h"

namespace tovalin {

class AndroidActivity;
class AndroidBridge;

// Shows a native Android toast saying "test", by way of the activity that the game runs in. Where
// there is no activity, as on a desktop, it does nothing.
class AndroidAarTest : public Component {
 public:
  void ClickToast();

  std::shared_ptr<AndroidActivity> _pluginInstance;  // None without an Android runtime.
  AndroidBridge* bridge = nullptr;                   // The platform's.

 private:
  void OnCreate() override;
};

}  // namespace tovalin
