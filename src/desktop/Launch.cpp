/*
 * Builds the runtime, defines the scenes and brings the first one on stage before handing the
 * runtime back.
 */
#include "desktop/Launch.h"

#include <stdexcept>

#include "desktop/Services.h"
#include "engine/Runtime.h"
#include "engine/Scenes.h"
#include "game/foundation/boot/SceneNames.h"
#include "scenes/Scenes.h"

namespace tovalin {

std::unique_ptr<Runtime> Launch(Services& services, Platform& platform, std::uint64_t seed,
                                const std::string& scene,
                                const std::function<void(Scene&)>& builder) {
  auto runtime = std::make_unique<Runtime>(platform, seed);
  Scenes& scenes = runtime->scenes();
  const std::string first = scene.empty() ? kBootScene : scene;
  DefineScenes(scenes);
  if (builder) scenes.Define(first, builder);
  // Checked after the builder's scene is defined, so a name that only the builder supplies is
  // accepted.
  if (!scenes.Has(first)) {
    throw std::runtime_error("there is no scene \"" + first +
                             "\"; --list-scenes prints their names");
  }
  // A start that skips the boot scene signs in here, before its scene loads.
  if (first != kBootScene) services.gamesSignIn.AuthenticateNow();
  scenes.Load(first);
  runtime->SwitchSceneIfDue();
  return runtime;
}

}  // namespace tovalin
