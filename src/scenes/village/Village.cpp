/*
 * Puts the village together and defines the small objects that are made from templates while it
 * runs. BuildVillage calls the builders of this and the neighbouring files on one scene, and adds
 * the managers for bubbles and amounts. The squares are built here with their roads and toys and
 * registered with two managers. DefineVillageTemplates is separate, because templates belong to
 * Scenes and not to a single scene.
 */
#include "scenes/village/Village.h"

#include <algorithm>

#include "base/Random.h"
#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/Scene.h"
#include "engine/Scenes.h"
#include "engine/draw/Particles.h"
#include "engine/motion/Animator.h"
#include "game/foundation/interface/GetHeart.h"
#include "game/foundation/money/MoneyPop.h"
#include "game/foundation/money/MoneyPopManager.h"
#include "game/foundation/money/TextUpManager.h"
#include "game/village/TotalManager.h"
#include "game/village/ambient/Wiping.h"
#include "game/village/camera/CameraZoomMove.h"
#include "game/village/camera/Tags.h"
#include "game/village/squares/AroundBound.h"
#include "game/village/squares/SquareCtrl.h"
#include "game/village/squares/SquareRoute.h"
#include "scenes/kit/Kit.h"
#include "scenes/village/Map.h"
#include "scenes/village/Props.h"

namespace tovalin {
namespace {

// Bubbles lie above the rest of the world's interface, and the amounts above the bubbles.
constexpr int kBubbleOrder = Kit::kWorldInterfaceOrder + 10;
constexpr int kAmountOrder = kBubbleOrder + 10;

// A bubble floats over the head of the cat that sat there, and is easy to hit.
constexpr Vec2 kBubbleTip{0, 1.7f};
// Relative to the tip. The coins and the amount start at the sum of both, 3 above the root.
constexpr Vec2 kBubbleCenter{0, 1.3f};
constexpr Vec2 kBubbleTapSize{3.2f, 3.2f};

void BuildSquares(Scene& scene) {
  auto& tm = scene.Manager<TotalManager>();
  for (const map::Square& plan : map::kSquares) {
    Object& object = scene.world().AddChild(plan.name);
    auto& square = object.Add<SquareCtrl>();
    square.squareNum = plan.number;
    square.aroundBound = &object.Add<AroundBound>(plan.wanderArea);
    // Both routes lead away from this square. The road to the one below is the road above that
    // square, turned round.
    square.nextRoute = map::RoadAbove(plan.number);
    square.prevRoute = map::RoadAbove(plan.number - 1);
    std::ranges::reverse(square.prevRoute);
    scene.Manager<SquareRoute>().squareList.push_back(&square);
    // The lower square is on the list of routes but has no toys and no entry in TotalManager, so
    // this has to come after the registration.
    if (plan.number == kLowerSquare) continue;
    square.toyList = BuildToys(object, plan.number);
    tm.squareCtrl[plan.number] = &square;
  }
  // Works on the entry that the loop has filled, so it has to come after it.
  tm.squareCtrl[kUpperSquare]->SetActive(false);
}

void BuildCamera(Scene& scene) {
  Camera& camera = scene.camera();
  camera.background = palette::kGrass;
  auto& cam = scene.Provide(camera.object().Add<CameraZoomMove>());
  cam.mainCam = &camera;
  cam.bound = map::kBounds;
  scene.Bind(cam.ui, "hud");
}

void BuildMoneyBubble(Object& root) {
  Object& bubble = root.AddChild("bubble", kBubbleTip);
  bubble.tag = tag::kBubble;
  bubble.Add<Collider>(Rect::Around(kBubbleCenter, kBubbleTapSize));
  Object& look = AddProp(bubble, VillageArt("money-bubble"), {}, kBubbleOrder);
  // The clips move the drawing and not the bubble, so the area for taps stays still while the
  // picture floats.
  auto& animator = bubble.Add<Animator>();
  animator.State("Appear", 0.35f).Scale(look, {{0, 0}, {0.35f, 1, Ease::OutBack}}).Then("Float");
  animator.State("Float", 1.4f).Loop().Move(look, {{0, {}}, {0.7f, {0, 0.25f}}, {1.4f, {}}});

  const ParticleStyle coins{
      .pictures = {Art("ui/coin")},
      .burst = 7,
      .lifetime = {0.5f, 0.7f},
      .size = {0.6f, 0.9f},
      .speed = {5, 8},
      .spread = 150,
      .gravity = {0, -20},
      .spin = {-200, 200},
  };
  auto& pop = root.Add<MoneyPop>();
  pop.bubble = &bubble;
  // The effect hangs on the root beside the bubble, so switching the bubble off does not cut the
  // coins short.
  pop.popEffect =
      &root.AddChild({}, kBubbleTip + kBubbleCenter).Add<Particles>(coins, kBubbleOrder);
}

void BuildFloatingAmount(Object& root) {
  // The clip takes its length from GetHeart. It has to be more than 1 second, since the fade
  // starts at 1 and ends here.
  constexpr float kSeconds = GetHeart::kShownSeconds;
  Object& rising = root.AddChild({}, kBubbleTip + kBubbleCenter);
  root.Add<GetHeart>().text =
      Kit(Component::scene()).InWorld(rising, {}, {}, kAmountOrder).Label(Text::Reward);
  root.Add<Animator>()
      .State("Rise", kSeconds)
      .Scale(rising, {{0, 0.4f}, {0.25f, 1, Ease::OutBack}})
      .Move(rising, {{0, {}}, {kSeconds, {0, 2.6f}, Ease::OutQuad}})
      .Fade(rising, {{1, 1}, {kSeconds, 0}});
}

void BuildHairBall(Object& root) {
  constexpr float kSeconds = 1.4f;
  Object& hair = AddProp(root, VillageArt("hair-ball"), {}, Kit::kWorldInterfaceOrder);
  // One random number sets both path and spin: a drift of 1.5 goes right and turns by -180
  // degrees, a drift of -1.5 does the opposite.
  const float drift = Component::random().Range(-1.5f, 1.5f);
  root.Add<Animator>()
      .State("Drift", kSeconds)
      .Move(hair, {{0, {}}, {0.4f, {drift / 2, 0.8f}, Ease::OutQuad}, {kSeconds, {drift, -1}}})
      .Rotate(hair, {{0, 0}, {kSeconds, -120 * drift}})
      .Fade(hair, {{0.9f, 1}, {kSeconds, 0}});
  // The object goes just as the fade ends, so no invisible hair balls pile up.
  root.Destroy(kSeconds);
}

}  // namespace

void BuildVillage(Scene& scene) {
  BuildCamera(scene);
  BuildLandscape(scene);
  BuildWildlife(scene);
  BuildSquares(scene);
  BuildPostYard(scene);
  scene.Provide(scene.world().AddChild("bubbles").Add<MoneyPopManager>());
  scene.Provide(scene.world().AddChild("amounts").Add<TextUpManager>());
  BuildTitle(scene);
}

// Builds nothing yet; it pairs the key that each user holds with the function that fills a fresh
// root.
void DefineVillageTemplates(Scenes& scenes) {
  scenes.DefineTemplate(MoneyPopManager::kTemplate, BuildMoneyBubble);
  scenes.DefineTemplate(TextUpManager::kTemplate, BuildFloatingAmount);
  scenes.DefineTemplate(Wiping::kHairBallTemplate, BuildHairBall);
}

}  // namespace tovalin
