#include "scenes/BootScene.h"

#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/draw/Shapes.h"
#include "game/foundation/boot/Loading.h"
#include "game/online/account/GoogleManager.h"
#include "game/online/prompts/ZUVUpdateManager.h"

namespace tovalin {

void BuildBootScene(Scene& scene) {
  scene.camera().background = Color::Hex(0xfff8ec);
  scene.camera().size = 480;
  scene.Manager<GoogleManager>();
  scene.Manager<ZUVUpdateManager>();
  auto& loading = scene.Manager<Loading>();
  for (const float x : {-40, 0, 40}) {
    Object& dot = scene.world().AddChild("dot", {x, 0});
    dot.Add<Shape>(EllipseOutline({}, {10, 10}), Color::Hex(0xf58a7a));
    loading.points.push_back(&dot);
  }
}

}  // namespace tovalin
