/*
 * Builds the title screen with its falling petals and connects both to GameStart. The petals hang
 * in the world, while the sign, its cats and the hint are a panel in the popup layer. One animator
 * takes the panel from Appear to Wait, where it stays until the FadeOut trigger.
 */
#include "engine/draw/Particles.h"
#include "engine/motion/Animator.h"
#include "game/coats/CatKind.h"
#include "game/foundation/boot/GameStart.h"
#include "scenes/cats/Cats.h"
#include "scenes/kit/Kit.h"
#include "scenes/village/Map.h"
#include "scenes/village/Props.h"
#include "scenes/village/Village.h"

namespace tovalin {
namespace {

// The place in this list is the index into logoTitle, and the name is also part of the picture's
// path.
constexpr std::array<const char*, GameStart::kLogoCount> kLogos = {"korean", "latin", "japanese",
                                                                   "russian"};

// The burst fills the sky at once and the rate keeps it filled: 7 a second living about 5 seconds
// makes some 35 petals.
Particles& BuildFallingPetals(Scene& scene) {
  const ParticleStyle petals{
      .pictures = {VillageArt("petal")},
      .burst = 24,
      .rate = 7,
      .lifetime = {4, 6},
      .size = {0.5f, 0.8f},
      .speed = {1.2f, 2.2f},
      .direction = -125,
      .spread = 30,
      .area = {30, 46},
      .tilt = {0, 360},
      .spin = {-120, 120},
      .fadeIn = 0.15f,
  };
  Object& sky = scene.world().AddChild("petals", map::kTitleView);
  return sky.Add<Particles>(petals, Kit::kWorldInterfaceOrder);
}

}  // namespace

void BuildTitle(Scene& scene) {
  auto& start = scene.Manager<GameStart>();
  start.startEffect = &BuildFallingPetals(scene);
  start.camStartFocusPoint = map::kStartView;
  start.zoom = 20;
  start.camFirstMoveTime = 1;
  scene.Bind(start.ui, "hud");
  scene.Bind(start.worldUI, "world-ui");

  Panel title = Kit(scene).Screen(Layer::Popups, "title");
  Panel sign = title.Stack().Size(960, 340).Pin({0.5f, 0.7f});
  // The flipped x turns this cat the other way from the one on the right.
  AddWindowCat(sign.object().AddChild({}, {-190, 90}), {.kind = CatKind::Spotted}, 250, "Sit_Act")
      .object()
      .scale.x *= -1;
  AddWindowCat(sign.object().AddChild({}, {170, 90}), {.kind = CatKind::Ginger}, 250, "Happy_Act");
  // The logos fill the same sign and start hidden, so one of them has to be shown before the sign
  // reads as anything.
  for (int i = 0; i < GameStart::kLogoCount; ++i) {
    start.logoTitle[i] = sign.Icon(std::string("title/logo-") + kLogos[i])
                             .Named(kLogos[i])
                             .Size(kFill, kFill)
                             .Hidden();
  }
  auto hint = title.Label(Text::Caption).Says("TapToStart").FontSize(56).Width(900);
  hint.Pin({0.5f, 0.2f});

  auto& animator = title.Add<Animator>(TimeBase::Real);
  animator.State("Appear", 0.7f)
      .Scale(sign.object(), {{0, 0.6f}, {0.7f, 1, Ease::OutBack}})
      .Then("Wait");
  // Both movements end where they began, so the loop has no jump. The hint pulses twice while the
  // sign bobs once.
  animator.State("Wait", 2.4f)
      .Loop()
      .Move(sign.object(), {{0, {}}, {1.2f, {0, 16}}, {2.4f, {}}})
      .Scale(hint.object(), {{0, 1}, {0.6f, 1.07f}, {1.2f, 1}, {1.8f, 1.07f}, {2.4f, 1}});
  // The panel is hidden at 0.6, just when the fade reaches 0.
  animator.State("FadeOut", 0.6f)
      .Move(sign.object(), {{0, {}}, {0.6f, {0, 260}, Ease::InBack}})
      .Fade(title.object(), {{0.1f, 1}, {0.6f, 0}})
      .Hide(title.object(), 0.6f);
  start.animLogo = &animator.OnTrigger("FadeOut", "FadeOut");
}

}  // namespace tovalin
