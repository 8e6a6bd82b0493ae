#include "engine/Scene.h"
#include "game/devtools/TranslateChecker.h"
#include "game/foundation/text/StringManager.h"
#include "scenes/MainScene.h"
#include "scenes/kit/Kit.h"
#include "scenes/tools/Tools.h"

namespace tovalin {

// The village itself, with a strip on top that tells the key of any text tapped.
void BuildTranslateCheckerScene(Scene& scene) {
  BuildMainScene(scene);
  const Panel screen = Kit(scene).Screen(Layer::Overlays, "translate-check");
  const auto strip = screen.Plate().Pad(30, 16).Width(1000).At(kTop, {0, -20}).Blocking(false);
  auto& checker = strip.Add<TranslateChecker>();
  checker.text = strip.Label(Text::Small).Shows("Tap a text to see its key");
  checker.text->rich = false;  // The markup of a text is part of what it is.
  checker.sm = &scene.Manager<StringManager>();
  checker.canvas = &scene.canvas();
}

}  // namespace tovalin
