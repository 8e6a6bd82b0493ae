#include "game/devtools/AndroidAarTest.h"

#include "platform/AndroidBridge.h"
#include "platform/Platform.h"

namespace tovalin {
namespace {

constexpr int kShortToast = 0;

}  // namespace

void AndroidAarTest::OnCreate() {
  bridge = &platform().android;
  _pluginInstance = bridge->CurrentActivity();
}

void AndroidAarTest::ClickToast() {
  if (!_pluginInstance || !bridge) return;
  // The step runs on the activity's own thread, so it holds only what the platform owns.
  _pluginInstance->RunOnUiThread([activity = _pluginInstance, bridge = bridge] {
    const JavaValue arguments[] = {activity, std::string("test"), kShortToast};
    const std::shared_ptr<JavaObject> toast =
        bridge->CallStatic("android.widget.Toast", "makeText", arguments);
    if (toast) toast->Call("show", {});
  });
}

}  // namespace tovalin
