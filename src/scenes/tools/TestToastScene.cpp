#include "engine/Object.h"
#include "engine/Scene.h"
#include "game/devtools/TestToast.h"
#include "game/foundation/text/StringManager.h"
#include "scenes/MainScene.h"
#include "scenes/kit/Kit.h"
#include "scenes/tools/ToolPage.h"
#include "scenes/tools/Tools.h"

namespace tovalin {

// The village, whose toast is tried at a target on the screen and at one in the world.
void BuildTestToastScene(Scene& scene) {
  BuildMainScene(scene);
  const Panel screen = Kit(scene).Screen(Layer::Overlays, "toast-test");
  const auto bar = screen.Plate().Horizontal().Pad(24, 16).Gap(16).At(kTop, {0, -20});
  auto& test = bar.Add<TestToast>();
  test.stringManager = &scene.Manager<StringManager>();
  // Below the buttons, so that a toast rising from there stays in sight.
  test.ui = screen.Stack().Size(10, 10).At(kCenter, {0, 300});
  test.gui = &scene.world().AddChild("toast-target", {0, 10});
  ToolButton(bar, "ui-1", "No internet", [&test] { test.TestUI1(); });
  ToolButton(bar, "gui", "In the world", [&test] { test.TestGUI(); });
  ToolButton(bar, "ui-2", "No ads", [&test] { test.TestUI2(); });
}

}  // namespace tovalin
