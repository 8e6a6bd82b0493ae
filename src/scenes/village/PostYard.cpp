/*
 * Builds the outing box, the arrival basket and the banner that greets a new cat, and hands their
 * parts to the game's components. BuildPostYard runs the three builders, which share no state. Box
 * and basket are both made by StandContainer, which leaves room in the depth for a cat to stand
 * inside. The components get world positions and animators from here; the clips themselves are set
 * up once, in the builders.
 */
#include "engine/Collider.h"
#include "engine/draw/Particles.h"
#include "engine/motion/Animator.h"
#include "game/progression/outings/OutingManager.h"
#include "game/progression/outings/SpawnBoxClick.h"
#include "game/village/Depth.h"
#include "game/village/camera/Tags.h"
#include "game/village/cats/CatMadeCtrl.h"
#include "game/village/cats/ReSpawnCat.h"
#include "game/village/cats/SpawnCat.h"
#include "scenes/kit/Kit.h"
#include "scenes/village/Map.h"
#include "scenes/village/Props.h"
#include "scenes/village/Village.h"

namespace tovalin {
namespace {

// A cat in the box or the basket stands between its front and its back.
constexpr Vec2 kInside{0, 0.35f};
// The back is sorted as if it stood 0.8 further up the map. A cat at kInside has 0.35, between the
// front's 0 and the back's 0.8, so it is drawn between them.
constexpr float kBackDepth = 0.8f;

// Needs two drawings, `name` and `name`-back. The front gets its depth from its own foot in Stand.
Object& StandContainer(Scene& scene, const std::string& name, Vec2 at) {
  Object& container = scene.world().AddChild({}, at);
  AddProp(container, VillageArt(name + "-back"), {}, DepthAt(at.y + kBackDepth));
  Stand(container, name, {});
  return container;
}

// The box itself is always there; what takes the taps belongs to the world's interface.
void BuildOutingBox(Scene& scene) {
  Object& box = StandContainer(scene, "outing-box", map::kOutingBox);
  Object& face = scene.world().AddChild("outing-box", map::kOutingBox);
  // The world's interface is looked up once the scene is complete, because it may not exist yet at
  // this point. The captures refer to the scene and the object themselves, not to this function's
  // locals.
  scene.AfterBuilding([&scene, &face] { face.SetParent(*scene.Find("world-ui")); });
  face.tag = tag::kWorldUi;
  face.Add<Collider>(Rect{{-2.2f, -0.3f}, {2.2f, 3.8f}});

  Object& gift = AddProp(face, VillageArt("gift-bubble"), {0, 1.7f}, Kit::kWorldInterfaceOrder);
  gift.SetActive(false);
  auto& click = face.Add<SpawnBoxClick>();
  // The animator sits on the box but also moves the gift under `face`, so a single clip keeps the
  // two in step.
  click.anim = &box.Add<Animator>();
  click.anim->State("Wait").Hide(gift);
  // The box rocks during the first half second and rests for the other 0.9 of the loop, while the
  // gift rises and sinks once.
  click.anim->State("GetMoney", 1.4f)
      .Loop()
      .Show(gift)
      .Move(gift, {{0, {}}, {0.7f, {0, 0.3f}}, {1.4f, {}}})
      .Rotate(box, {{0, 0}, {0.1f, 3}, {0.25f, -3}, {0.4f, 2}, {0.5f, 0}});

  auto& outings = scene.Manager<OutingManager>();
  outings.spawnUI = &click;
  outings.outingPoint = map::kOutingBox + kInside;
  outings.inPos = map::kOutingBoxEntrance;
}

// Activating the returned object is what sets off the burst, so it has to be switched off before
// it can play again.
Object& BuildArrivalEffect(Object& basket) {
  const ParticleStyle sparkles{
      .pictures = {Art("ui/spark"), Art("ui/paw")},
      .colors = {palette::kWhite, palette::kHoney, palette::kPink},
      .burst = 22,
      .lifetime = {0.7f, 1},
      .size = {0.5f, 1},
      .speed = {6, 12},
      .drag = 3,
      .tilt = {-30, 30},
      .playOnEnable = true,
  };
  Object& effect = basket.AddChild();
  effect.Add<Particles>(sparkles, Kit::kWorldInterfaceOrder);
  effect.SetActive(false);
  return effect;
}

void BuildAdoptionBanner(Scene& scene) {
  Panel screen = Kit(scene).Screen(Layer::Effects, "new-friend");
  Panel place = screen.Stack().Size(760, 240).Pin({0.5f, 0.76f});
  auto& banner = scene.Provide(screen.Add<CatMadeCtrl>());
  // The burst belongs to `place`, not to the plate, so hiding the plate leaves it alone.
  banner.pangEffect = place.Burst({"ui/heart", "ui/star"});

  auto plate = place.Plate().Vertical().Size(kFill, kFit).Pad(130, 40).Gap(8).Blocking(false);
  banner.desText = plate.Label(Text::Quiet).FontSize(40);
  banner.catName = plate.Label(Text::Title).FontSize(68);
  plate.Icon("ui/heart", 84).Pin(kLeft, {76, 0});
  plate.Icon("ui/heart", 84).Pin(kRight, {-76, 0});

  // It is told to close after a second, and lingers so that it can be read.
  Object& shown = plate.Hidden().object();
  banner.anim = &screen.Add<Animator>(TimeBase::Real);
  banner.anim->State("Idle").Hide(shown);
  banner.anim->State("Made", 0.4f).Show(shown).Scale(shown, {{0, 0}, {0.4f, 1, Ease::OutBack}});
  // The scale holds at 1 until 0.8 and shrinks in the last 0.3 seconds; Idle then hides the plate.
  banner.anim->State("CloseMade", 1.1f)
      .Scale(shown, {{0.8f, 1}, {1.1f, 0, Ease::InBack}})
      .Then("Idle");
}

void BuildArrivalBasket(Scene& scene) {
  StandContainer(scene, "basket", map::kArrivalBasket);
  Object& closeUp = scene.world().AddChild("arrival", map::kArrivalBasket + Vec2{0, 1.4f});
  auto& spawner = scene.Provide(closeUp.Add<SpawnCat>());
  spawner.parent = &scene.world().AddChild("cats");
  spawner.effect = &BuildArrivalEffect(closeUp);
  // Spawn point and landing are world positions, as is the area in which the cat may wander.
  spawner.spawnPoint = map::kArrivalBasket + kInside;
  spawner.outPos = map::kArrivalLanding;
  spawner.aroundBound = map::kSquares[kHomeSquare].wanderArea;
  scene.Bind(spawner.uiAnim, "hud");
  scene.Manager<ReSpawnCat>();
}

}  // namespace

void BuildPostYard(Scene& scene) {
  BuildOutingBox(scene);
  BuildArrivalBasket(scene);
  BuildAdoptionBanner(scene);
}

}  // namespace tovalin
