/*
 * Fills the world with a trail of prints, a lawn and three dots, and builds an update window
 * beside them. The dots go to `Loading` through `points` and the window goes to `ZUVUpdateManager`
 * through `alertWin`; what happens to either afterwards is up to those managers.
 */
#include "scenes/BootScene.h"

#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/draw/Sprite.h"
#include "game/foundation/boot/Loading.h"
#include "game/online/account/GoogleManager.h"
#include "game/online/prompts/ZUVAlertWin.h"
#include "game/online/prompts/ZUVUpdateManager.h"
#include "scenes/cats/Cats.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Theme.h"

namespace tovalin {
namespace {

constexpr float kViewSize = 11;

// Wanders up the screen, behind the lawn.
void AddPawTrail(Object& world) {
  constexpr int kPrints = 17;
  constexpr float kStride = 1.35f;
  for (int print = 0; print < kPrints; ++print) {
    // The first print lies at -11, the lower end set by `kViewSize`, and the last at 16 * 1.35 -
    // 11 = 10.6, so a larger view needs more prints or a longer stride.
    const float y = static_cast<float>(print) * kStride - kViewSize;
    const float side = print % 2 == 0 ? -0.45f : 0.45f;
    Object& paw = world.AddChild({}, {4 * std::sin(y / 4.5f) + side, y});
    // The path's sideways slope is 4 / 4.5 * cos(y / 4.5), about 42 degrees at its steepest, so
    // -40 times the same cosine keeps each print turned roughly along the path. Change the 4.5 in
    // both places.
    paw.rotation = -40 * std::cos(y / 4.5f);
    paw.Add<Sprite>(Art("boot/paw-print"));
  }
}

void AddLawn(Object& world) {
  Object& lawn = world.AddChild("lawn", {0, -0.3f});
  lawn.Add<Sprite>(Art("boot/lawn"));
  AddCat(lawn.AddChild("sleeper", {1.2f, 0.35f}), {.kind = 0}, "Sleep_Act");
  Object& watcher = lawn.AddChild("watcher", {-2.3f, -0.45f});
  // The negative x mirrors this cat.
  watcher.scale = {-0.9f, 0.9f};
  AddCat(watcher, {.kind = 2, .coat = 1}, "Sit_Act");
}

void AddDots(Object& world, Loading& loading) {
  constexpr float kDotUnits = 25;  // To one of the world's; a hop is measured in these.
  constexpr float kSpacing = 1.3f;
  float x = -kSpacing;
  for (const Color color : {palette::kCoral, palette::kHoney, palette::kMint}) {
    // `exchange` returns the old `x` and then steps it, which puts the three at -1.3, 0 and 1.3.
    Object& place = world.AddChild({}, {std::exchange(x, x + kSpacing), -4});
    place.SetScale(1 / kDotUnits);
    Object& dot = place.AddChild("dot");
    auto& wool = dot.Add<Sprite>(Art("boot/wool"));
    wool.color = color;
    // Divides the line's value by 25 and gives the result to the wool as well, so both sprites
    // grow by what the parent's 1/25 scale takes away and still match each other.
    wool.pixelsPerUnit = dot.Add<Sprite>(Art("boot/wool-line")).pixelsPerUnit /= kDotUnits;
    loading.points.push_back(&dot);
  }
}

// Asks for an update, with no way past it but to leave.
void AddUpdateAlert(Scene& scene, ZUVUpdateManager& updates) {
  const Window frame =
      Kit(scene).Window("update", {.layer = Layer::Alerts, .width = 820, .closable = false});
  auto& alert = frame.root.Add<ZUVAlertWin>();
  alert.bgImg = frame.backdrop;
  alert.winImg = frame.win;
  frame.body.Icon("ui/upgrade", 160);
  alert.alertDescText = frame.body.Stack().Pad(10, 10, 10, 26).Paragraph();
  const Panel buttons = frame.body.Row(28);
  alert.cancelBtn = buttons.Button("quit", Tone::Close).Width(340);
  alert.cancelBtnText = alert.cancelBtn->caption;
  alert.okBtn = buttons.Button("store", Tone::Confirm).Width(340);
  alert.okBtnText = alert.okBtn->caption;
  frame.title->object().SetActive(false);
  // The manager keeps a plain pointer to a component of the window, so the window has to stay
  // alive while the manager may use it.
  updates.alertWin = &alert;
}

}  // namespace

void BuildBootScene(Scene& scene) {
  scene.camera().background = palette::kCream;
  scene.camera().size = kViewSize;
  scene.Manager<GoogleManager>();
  AddUpdateAlert(scene, scene.Manager<ZUVUpdateManager>());
  AddPawTrail(scene.world());
  AddLawn(scene.world());
  AddDots(scene.world(), scene.Manager<Loading>());
}

}  // namespace tovalin
