/*
 * Builds what lives and moves around the squares: birds, butterflies, things on the water, a
 * squirrel and the dusty cat. BuildWildlife puts the first four under one object in the world. The
 * builders make drawings and looping clips and leave the movement across the map to the
 * components, which get areas, splines and lists. BuildWashingCorner is called on its own, with a
 * parent from the caller, and fills in a Wiping component.
 */
#include "engine/Collider.h"
#include "engine/draw/Particles.h"
#include "engine/draw/Sprite.h"
#include "engine/motion/Animator.h"
#include "game/coats/CatKind.h"
#include "game/village/ambient/BezierSpline.h"
#include "game/village/ambient/BirdAuto.h"
#include "game/village/ambient/DoctorFish.h"
#include "game/village/ambient/SplineDecorator.h"
#include "game/village/ambient/Spurral.h"
#include "game/village/ambient/Touches.h"
#include "game/village/ambient/Wiping.h"
#include "scenes/cats/Cats.h"
#include "scenes/kit/Kit.h"
#include "scenes/village/Map.h"
#include "scenes/village/Props.h"
#include "scenes/village/Village.h"

namespace tovalin {
namespace {

// Under the bubbles and signs of the world's interface, yet above what is sorted on the ground.
constexpr int kSkyOrder = Kit::kWorldInterfaceOrder - 10;
constexpr int kFlockSize = 4;

void BuildFlock(Object& parent) {
  auto& flock = parent.AddChild("flock").Add<BirdAuto>();
  // The two areas lie outside the map to the right and to the left, so birds placed there are out
  // of its bounds. Their height is 0, and routeY holds the heights apart from them.
  flock.routeList = {Rect::Around({map::kBounds.max.x + 5, 0}, {2, 2}),
                     Rect::Around({map::kBounds.min.x - 6, 0}, {2, 6})};
  flock.routeY = {{0, -25}, {0, 45}};
  for (int i = 0; i < kFlockSize; ++i) {
    Object& bird = AddProp(flock.object(), VillageArt("bird"), {}, kSkyOrder);
    Object& wing = AddProp(bird, VillageArt("wing"), {0.05f, 0}, kSkyOrder);
    // The beats are 0.5, 0.54, 0.58 and 0.62 seconds, so the wings soon fall out of step.
    const float beat = 0.5f + 0.04f * i;
    bird.Add<Animator>()
        .State("Fly", beat)
        .Loop()
        .Stretch(wing, {{0, {1, 1}}, {beat / 2, {1, -0.8f}}, {beat, {1, 1}}});
    flock.birdList.push_back(&bird);
  }
}

// Copies of `item` that glide round a figure of eight, `reach` to either side of the object.
void AddGliders(Object& object, Vec2 reach, int lapSeconds, Template item) {
  auto& spline = object.Add<BezierSpline>();
  spline.loop = true;
  // Seven points make two cubic curves that meet in the middle. The first leaves up and to the
  // right and comes back from below; the second does the same on the left. The handles on both
  // sides of each meeting lie on one line, so there is no corner, not even where the loop closes.
  for (const Vec2 share : {Vec2{}, {1, 1}, {1, -1}, {}, {-1, 1}, {-1, -1}, {}}) {
    // A cubic curve does not touch its handles. It gets to 0.75 of their x and about 0.29 of their
    // y, so these factors bring it out to `reach`: with {12, 7} the figure is about 24 wide and 14
    // high.
    spline.points.push_back(share * reach * Vec2{1.33f, 3.5f});
  }
  auto& gliders = object.Add<SplineDecorator>();
  // Points to a component of the same object, so the two go together.
  gliders.spline = &spline;
  gliders.frequency = lapSeconds;
  gliders.speed = 0.6f;
  gliders.items = {std::move(item)};
}

// They come out swarm by swarm once the village has woken up.
void BuildButterflies(Object& parent) {
  const std::pair<Vec2, Color> swarms[] = {{{-5, 21}, palette::kHoney},
                                           {{-14, -10}, palette::kWhite},
                                           {{22, -20}, palette::kPink},
                                           {{25, 53}, palette::kLilac}};
  Object& meadows = parent.AddChild("butterflies");
  meadows.Add<SplineWalkerManager>();
  for (const auto& [place, color] : swarms) {
    Object& swarm = meadows.AddChild({}, place);
    swarm.SetActive(false);
    // The colour is copied into the function, because the swarms are a local list that is gone
    // when a butterfly is made later.
    AddGliders(swarm, {12, 7}, 3, [color = color](Object& butterfly) {
      Object& wings = AddProp(butterfly, VillageArt("butterfly"), {}, kSkyOrder);
      wings.Get<Sprite>()->color = color;
      // Squeezing the width to 0.3 and back looks like a beat of both wings, so one drawing is
      // enough.
      butterfly.Add<Animator>()
          .State("Flutter", 0.3f)
          .Loop()
          .Stretch(wings, {{0, {1, 1}}, {0.15f, {0.3f, 1}}, {0.3f, {1, 1}}});
    });
  }
}

void BuildWaterLife(Object& parent) {
  for (const Vec2 place : {Vec2{-26, 27.9f},
                           {-16, 28.1f},
                           {-7, 27.6f},
                           {7, 27.4f},
                           {16, 27.5f},
                           {26, 28},
                           {-12, -52},
                           {11, -53.4f}}) {
    // The drawing is set 4 to the left of the listed place: the first one, at -26, goes to -30.
    Object& ripples = AddProp(parent, VillageArt("ripples"), place - Vec2{4, 0}, ground::kRipples);
    ripples.Add<ScrollImage>().render = ripples.Get<Sprite>();
  }

  const std::pair<const char*, Rect> swimmers[] = {{"duck", {{4.5f, 26.6f}, {11, 27.8f}}},
                                                   {"duckling", {{5, 26.4f}, {12, 28}}},
                                                   {"duckling", {{5, 26.4f}, {12, 28}}},
                                                   {"paper-boat", {{-13, 27.2f}, {-5, 28.2f}}},
                                                   {"duck", {{-14, -53}, {-5, -50.5f}}}};
  // A swimmer starts in the middle of its own water. The ducklings have the same area, so both
  // start at {8.5, 27.2}.
  for (const auto& [art, water] : swimmers) {
    auto& swimmer =
        AddProp(parent, VillageArt(art), water.Center(), ground::kAfloat).Add<DoctorFish>();
    swimmer.fishID = 1;
    swimmer.moveLimitBounds = water;
  }
}

void BuildSquirrel(Object& parent) {
  constexpr Vec2 kToNut{-2.6f, 0};
  // The length comes from Spurral, while the keys below are fixed. The last is at 3.8, so a
  // shorter fetch would cut off the way home.
  constexpr float kEnd = Spurral::kFetchSeconds;
  Object& home = parent.AddChild("squirrel", map::kSquirrel);
  // The orders count within the group on `home`, where the nut is in front of the squirrel.
  Object& nut = AddProp(home, VillageArt("acorn"), {-0.55f, 0.3f}, 1);
  Object& squirrel = AddProp(home, VillageArt("squirrel"), {}, 0);
  home.Add<SortingOrderGroup>();
  home.Add<SortingGroup>();

  auto& animator = home.Add<Animator>();
  const Vec2 hop{0, 0.5f};
  // The squirrel hops out in two leaps until 1.5, leans over to dig and sets off home at 2.6. The
  // nut fades in at the far spot, 0.3 low, and rises from 2.2. From 2.6 on both have the same
  // offsets, so the nut seems to be carried. The offsets count from where each rests, which is why
  // both end at zero.
  animator.State("GetNut", kEnd)
      .Move(squirrel, {{0.3f, {}},
                       {0.6f, kToNut * 0.25f + hop},
                       {0.9f, kToNut * 0.5f},
                       {1.2f, kToNut * 0.75f + hop},
                       {1.5f, kToNut},
                       {2.6f, kToNut},
                       {3.2f, kToNut * 0.5f + hop},
                       {3.8f, {}}})
      .Rotate(squirrel, {{1.5f, 0}, {1.8f, 25}, {2.2f, 25}, {2.5f, 0}})
      .Move(
          nut,
          {{2.2f, kToNut - Vec2{0, 0.3f}}, {2.6f, kToNut}, {3.2f, kToNut * 0.5f + hop}, {3.8f, {}}})
      .Fade(nut, {{0, 0}, {0.3f, 1}});
  // Starts and ends at the nut's resting place, which is also where GetNut leaves it.
  animator.State("Idle", 0.5f).Loop().Move(nut, {{0, {}}, {0.25f, {0, 0.08f}}, {0.5f, {}}});
  home.Add<Spurral>().anim = &animator;
}

}  // namespace

void BuildWildlife(Scene& scene) {
  Object& wildlife = scene.world().AddChild("wildlife");
  BuildFlock(wildlife);
  BuildButterflies(wildlife);
  BuildWaterLife(wildlife);
  BuildSquirrel(wildlife);
}

void BuildWashingCorner(Object& parent) {
  Object& corner = parent.AddChild("dusty-cat", map::kWashingCorner);
  AddProp(corner, VillageArt("wash-mat"), {}, ground::kLitter);
  // Reaches further to the right than to the left, so that it takes in the towel at 2.6.
  corner.Add<Collider>(Rect{{-2.4f, -1}, {3.2f, 3}});
  auto& wiping = corner.Add<Wiping>();

  Object& cat = corner.AddChild();
  wiping.anim = &AddCat(cat, {.kind = CatKind::LonghairGray}, "Dirty_Act");
  cat.Add<SortingOrderGroup>();
  // Drawn at the order of the world's interface, so it passes over the cat and the flying fur.
  wiping.towel = &AddProp(corner, VillageArt("towel"), {2.6f, 0.1f}, Kit::kWorldInterfaceOrder);

  Object& fur = corner.AddChild({}, {0, 1.4f});
  wiping.hairEffect = &fur.Add<Particles>(ParticleStyle{.pictures = {VillageArt("hair-ball")},
                                                        .rate = 2,
                                                        .lifetime = {1, 1.5f},
                                                        .size = {0.3f, 0.45f},
                                                        .speed = {1, 1.6f},
                                                        .spread = 160,
                                                        .area = {2, 1},
                                                        .spin = {-90, 90},
                                                        .fadeIn = 0.2f,
                                                        .playOnEnable = true},
                                          kSkyOrder);
  // Kept as an object, where the hair is kept as an effect: with playOnEnable, activating it
  // starts the sparkles. It is a child of `fur`, so switching that object off would hide the
  // sparkles too.
  wiping.cleanEffect = &fur.AddChild();
  wiping.cleanEffect->Add<Particles>(ParticleStyle{.pictures = {Art("ui/spark")},
                                                   .colors = {palette::kWhite, palette::kHoney},
                                                   .burst = 4,
                                                   .rate = 6,
                                                   .lifetime = {0.6f, 1},
                                                   .size = {0.5f, 0.9f},
                                                   .area = {3.6f, 3},
                                                   .fadeIn = 0.4f,
                                                   .playOnEnable = true},
                                     kSkyOrder);
}

}  // namespace tovalin
