/*
 * Builds the effects played around facilities: two in the world and one on the screen. In each of
 * them an Animator holds named states whose clips scale, fade or rotate objects added beforehand,
 * and Particles components throw pictures. The builders only create and wire: they leave pointers
 * to the animators or particles in LevelUpEffect, DevWindow and UpgradeDevEffect. The two world
 * effects share the ripple and the rising sparks, while the screen effect builds three variants of
 * one show on a shared stage.
 */
#include "engine/draw/Particles.h"
#include "engine/draw/Sprite.h"
#include "engine/motion/Animator.h"
#include "game/village/development/DevWindow.h"
#include "game/village/development/LevelUpEffect.h"
#include "game/village/development/UpgradeDevEffect.h"
#include "scenes/kit/Kit.h"
#include "scenes/windows/Windows.h"

namespace tovalin {
namespace {

// Set relative to Kit's order for the world interface, so it stays above it if that constant
// changes.
constexpr int kOverNamePlates = Kit::kWorldInterfaceOrder + 100;
constexpr float kRippleSeconds = 0.55f;
constexpr float kShowSeconds = 2;

// A ring that spreads over the ground to `size` times its own, and fades.
void AddRipple(Animator& animator, std::string state, float size) {
  Object& ring = animator.object().AddChild();
  ring.Add<Sprite>(Art("development/ring"), kOverNamePlates);
  // Invisible until the clip's first fade key lifts it to 1, so the ring does not show before the
  // state is played.
  ring.opacity = 0;

  // The 0.55 in the scale is a share of `size`, independent of kRippleSeconds although the numbers
  // match. For a size of 1.6 the ring starts at 0.88 and reaches 1.6 as its opacity reaches zero.
  animator.State(std::move(state), kRippleSeconds)
      .Scale(ring, {{0, size * 0.55f}, {kRippleSeconds, size, Ease::OutCubic}})
      .Fade(ring, {{0, 1}, {kRippleSeconds, 0, Ease::InQuad}});
}

ParticleStyle Rising(std::vector<Picture> pictures, Vec2 area) {
  return {.pictures = std::move(pictures),
          .burst = 10,
          .lifetime = {0.5f, 0.9f},
          .size = {0.8f, 1.4f},
          .speed = {4, 8},
          .spread = 12,
          .area = area,
          .drag = 1.5f};
}

ParticleStyle Confetti() {
  using namespace palette;
  // Speeds and sizes are in screen units, hence far larger than in Rising, whose sparks live in
  // the world. The downward gravity and the drag turn the fast burst into a slow fall.
  return {.pictures = {Art("development/confetti")},
          .colors = {kCoral, kHoney, kMint, kSky, kLilac, kWhite},
          .burst = 70,
          .lifetime = {1.1f, 1.8f},
          .size = {28, 46},
          .speed = {400, 1400},
          .area = {500, 40},
          .gravity = {0, -700},
          .drag = 2.5f,
          .tilt = {0, 360},
          .spin = {-400, 400}};
}

void BuildLevelUpEffect(Scene& scene) {
  Object& object = scene.world().AddChild("level-up-effect");
  auto& view = scene.Provide(object.Add<LevelUpEffect>());
  view.anim = &object.Add<Animator>();
  // A state without tracks: while it is current, nothing moves.
  view.anim->State("Idle");
  AddRipple(*view.anim, "LevelUp", 1.6f);
  view.effect =
      &object.Add<Particles>(Rising({Art("ui/upgrade"), Art("ui/spark")}, {9, 5}), kOverNamePlates);
}

void BuildMakeEffect(Scene& scene) {
  Object& object = scene.world().AddChild("make-effect");
  auto& animator = object.Add<Animator>();
  AddRipple(animator, "Make", 1);
  ParticleStyle sparkle = Rising({Art("ui/star"), Art("ui/heart"), Art("ui/spark")}, {4, 2});
  sparkle.playOnEnable = true;
  object.Add<Particles>(std::move(sparkle), kOverNamePlates);
  // The sparkle plays on enable, so the object waits inactive and switching it on sets the sparkle
  // off.
  object.SetActive(false);
  scene.Manager<DevWindow>().makeToyDecoEffect = &animator;
}

// A ribbon unrolls before turning rays, and the `prizes` land on it one after another.
void AddShow(UpgradeDevEffect& view, std::string state, Object& rays, Object& ribbon,
             Panel prizes) {
  // Reads `devDetail` and `anim`, so both must be set in the view before the first call.
  Object& stage = *view.devDetail;
  // The stage is fully visible from 0.12 to 1.7 seconds, fades out by 2, and only then is hidden.
  Clip& clip = view.anim->State(std::move(state), kShowSeconds)
                   .Fade(stage, {{0, 0}, {0.12f, 1}, {kShowSeconds - 0.3f, 1}, {kShowSeconds, 0}})
                   .Rotate(rays, {{0, 0}, {kShowSeconds, -50, Ease::Linear}})
                   .Stretch(ribbon, {{0, {0.2f, 0.8f}}, {0.35f, {1, 1}, Ease::OutBack}})
                   .Hide(stage, kShowSeconds);
  // Prizes start landing at 0.15, 0.31 and 0.47 seconds, each taking 0.3 to settle. A third one is
  // thus at rest by 0.77, long before the stage fades. They begin transparent because the rows of
  // all three states lie on the same stage.
  float lands = 0.15f;
  for (const auto& prize : prizes.object().children()) {
    prize->opacity = 0;
    clip.Fade(*prize, {{lands, 0}, {lands + 0.1f, 1}})
        .Scale(*prize, {{lands, 2.2f}, {lands + 0.3f, 1, Ease::OutBack}});
    lands += 0.16f;
  }
}

void BuildUpgradeShow(Scene& scene) {
  auto& view = scene.Manager<UpgradeDevEffect>();
  Panel screen = Kit(scene).Screen(Layer::Effects, "upgrade-show");
  Panel place = screen.Stack().Size(860, 170).At(kTop, {0, -320});
  // Only the stage is hidden at the end of a clip. The animator and the particles hang on `place`,
  // so hiding the stage does not switch them off.
  Panel stage = place.Stack().Cover().Hidden();
  view.devDetail = stage;
  view.anim = &place.Add<Animator>(TimeBase::Real);
  view.anim->State("Idle");

  auto rays = stage.Icon("ui/rays", 760).Pin(kTop).Tint(Color::Hex(0xfff3c4, 0.6f));
  auto ribbon = stage.Icon("development/ribbon").Cover();
  view.devName = ribbon.Label(Text::Caption).FontSize(60).Size(620, 100).Pin(kCenter, {0, 17});
  view.desc = stage.Label(Text::Reward).FontSize(56).Width(700).Pin(kBottom, {0, -20});

  // The offset follows half the icon size: 220 gives 96 and 180 gives 76. The icons must be in the
  // row before AddShow runs, since it animates the children it finds there.
  const auto show = [&](const char* state, const char* art, int count, float size) {
    Panel prizes = stage.Row(4).Pin(kTop, {0, size / 2 - 14});
    for (int i = 0; i < count; ++i) prizes.Icon(art, size);
    AddShow(view, state, rays.object(), ribbon.object(), prizes);
  };
  show("Upgrade", "development/grade", 1, 220);
  show("TwoStar", "ui/star", 2, 180);
  show("ThreeStar", "ui/star", 3, 180);

  view.effect = &place.object().AddChild().Add<Particles>(Confetti());
  view.effectLine = &place.object().AddChild().Add<Particles>(Confetti());
  view.effectStar = place.Burst();
}

}  // namespace

void BuildFacilityEffects(Scene& scene) {
  BuildLevelUpEffect(scene);
  BuildMakeEffect(scene);
  BuildUpgradeShow(scene);
}

}  // namespace tovalin
