/*
 * Keeps one table that pairs scene names with the functions that build them, and feeds both public
 * functions from it. A scene added to the table is thus defined and listed at once, while the
 * templates of cats and village are defined separately and don't appear among the names.
 */
#include "scenes/Scenes.h"

#include "engine/Scenes.h"
#include "game/foundation/boot/SceneNames.h"
#include "scenes/BannedScene.h"
#include "scenes/BootScene.h"
#include "scenes/MainScene.h"
#include "scenes/cats/Cats.h"
#include "scenes/tools/BalanceSimulator.h"
#include "scenes/tools/NotificationTest.h"
#include "scenes/tools/Tools.h"
#include "scenes/village/Village.h"

namespace tovalin {

namespace {

struct SceneEntry {
  const char* name;
  void (*build)(Scene&);
};

// `SceneNames` returns the names in this order, so moving a row moves it for the callers too.
constexpr SceneEntry kScenes[] = {
    {kBootScene, BuildBootScene},
    {kMainScene, BuildMainScene},
    {kBannedScene, BuildBannedScene},
    {kBalanceTestScene, BuildBalanceTestScene},
    {kNotificationTestScene, BuildNotificationTestScene},
    {kCaptureShareTestScene, BuildCaptureShareTestScene},
    {kTranslateCheckerScene, BuildTranslateCheckerScene},
    {kTextSubsetScene, BuildTextSubsetScene},
    {kAndroidAarTestScene, BuildAndroidAarTestScene},
    {kTestToastScene, BuildTestToastScene},
    {kTestSplitScene, BuildTestSplitScene},
    {kDateTimeOffsetTestScene, BuildDateTimeOffsetTestScene},
    {kUIParticleTestScene, BuildUIParticleTestScene},
    {kReivewTestScene, BuildReivewTestScene},
    {kServerTestScene, BuildServerTestScene},
    {kChangeUserIDScene, BuildChangeUserIDScene},
    {kAdTestViewerScene, BuildAdTestViewerScene},
    {kNetworkAdTestScene, BuildNetworkAdTestScene},
};

}  // namespace

void DefineScenes(Scenes& scenes) {
  // Hands over the function without calling it, so no scene is built at this point.
  for (const SceneEntry& scene : kScenes) scenes.Define(scene.name, scene.build);
  DefineCatTemplates(scenes);
  DefineVillageTemplates(scenes);
}

std::vector<std::string> SceneNames() {
  std::vector<std::string> names;
  for (const SceneEntry& scene : kScenes) names.emplace_back(scene.name);
  return names;
}

}  // namespace tovalin
