/*
 * Adds the video helpers to a developer build's main scene: a frame rate label in the corner and a
 * SettingForVideo component wired to the objects it works on. Some of these are bound by name and
 * others reached through their managers, so the names have to match those used where the objects
 * are built.
 */
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/draw/Shapes.h"
#include "engine/motion/Animator.h"
#include "game/devtools/FPSViewer.h"
#include "game/devtools/SettingForVideo.h"
#include "game/foundation/save/TestCheck.h"
#include "game/progression/letters/CatMoneyEffectCtrl.h"
#include "game/village/development/QuickManager.h"
#include "scenes/kit/Kit.h"
#include "scenes/tools/Tools.h"
#include "scenes/village/Map.h"
#include "scenes/village/Props.h"

namespace tovalin {
namespace {

constexpr float kBeyondTheMap = 60;  // The widest zoom for videos still sees no edge.
constexpr Color kPlainGround = Color::Hex(0xcfe8b4);

Object& PlainGround(Scene& scene) {
  // With map bounds from (-32, -55) to (32, 72) this spans (-92, -115) to (92, 132).
  const Rect area{map::kBounds.min - Vec2{kBeyondTheMap, kBeyondTheMap},
                  map::kBounds.max + Vec2{kBeyondTheMap, kBeyondTheMap}};
  Object& ground = scene.world().AddChild("plain-ground");
  // The corners go round the rectangle in turn; out of order, the outline would cross itself.
  ground.Add<Shape>(
      std::vector<Vec2>{area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}},
      kPlainGround, ground::kLawn - 1);
  ground.SetActive(false);
  return ground;
}

}  // namespace

void BuildVideoTools(Scene& scene) {
  // Only a developer build has them, out of a player's reach.
  if (!scene.Manager<TestCheck>().isTest) return;
  const Panel corner = Kit(scene).Screen(Layer::Overlays, "fps");
  const auto label = corner.Label(Text::Small).At(kBottomLeft, {16, 8}).Width(kFit);
  label.Add<CommonTools::FPSViewer>();

  auto& video = scene.world().AddChild("video").Add<SettingForVideo>();
  scene.Bind(video.ui, "hud");
  scene.Bind(video.letterIcon, "world-ui");
  scene.Bind(video.tutoUI, "tutorial");
  // The landscape code adds this object to the world as "land"; the two names have to change
  // together.
  scene.Bind(video.originBG, "land");
  video.letterEffectIcon = &scene.Manager<CatMoneyEffectCtrl>().object();
  video.levelUpBtns = scene.Manager<QuickManager>().object().parent();
  video.background = &PlainGround(scene);
}

}  // namespace tovalin
