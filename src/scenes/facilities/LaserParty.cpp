/*
 * Lays out the laser party: five seats, a floor and speakers that keep a beat, a disc jockey, four
 * lasers, and the show that brings them on. The beat and the swaying ball loop on animators of
 * their own, apart from the one on the body that plays the show. The music is fetched only after
 * the scene is built.
 */
#include "engine/AudioSource.h"
#include "engine/Scene.h"
#include "engine/draw/Shapes.h"
#include "engine/motion/Animator.h"
#include "game/village/facilities/Razer.h"
#include "game/village/facilities/RazerPartyCtrl.h"
#include "scenes/cats/Cats.h"
#include "scenes/facilities/BuildShow.h"
#include "scenes/facilities/Facilities.h"
#include "scenes/facilities/Plot.h"

namespace tovalin {
namespace {

constexpr float kBackstage = 6.5f;  // Behind the highest projector, which its beam is sorted by.
constexpr float kBeat = 0.5f;

constexpr Color kPink = Color::Hex(0xff8fc7);
constexpr Color kCyan = Color::Hex(0x7ff0e6);
constexpr Color kRed = Color::Hex(0xff5a6e);
constexpr Color kLime = Color::Hex(0xb6ff7a);

// Where the red and the green dot dart about between the dancers' paws.
const std::vector<Vec2> kDotChase = {{-4.4f, -2.6f}, {1.2f, -0.2f}, {4.4f, -2.9f},
                                     {-0.4f, -3.4f}, {-2, -0.1f},   {2.4f, -1.9f}};

// The reach is measured from the projector, as the line starts at {}. A chaser passes {} and so
// starts with a beam of no length.
Razer& AddLaser(Plot& plot, Object& rig, Vec2 at, Vec2 reach, Color color) {
  Object& projector = rig.AddChild("laser", at);
  // The rig has no sorting group, so the projector needs a world order of its own.
  plot.Attach(projector, "projector").Get<Drawable>()->order = plot.Order(kBackstage);
  auto& laser = projector.Add<Razer>();
  laser.line = &projector.Add<Line>(std::vector<Vec2>{{}, reach}, 0.1f, color.WithAlpha(0.7f));

  Object& dot = plot.Attach(projector, "dot");
  dot.Get<Drawable>()->color = color;
  laser.dot = &dot.Add<SortingGroup>();

  laser.flash = &plot.Attach(projector, "flash");
  laser.flash->Get<Drawable>()->color = color;
  laser.flash->Add<SortingGroup>(plot.Order(0));
  laser.flashNum = 0.25f;
  laser.speedFlash = 3.5f;
  return laser;
}

// Two beams sweep the stage and two chase over the floor.
Object& AddLasers(Plot& plot) {
  Object& rig = plot.body().AddChild("lasers");
  for (const bool right : {false, true}) {
    const float side = right ? 1 : -1;
    // Both sweepers get the same reach; the flag right tells them apart.
    Razer& sweeper =
        AddLaser(plot, rig, {1.52f * side, 6.08f}, {2.2f, -4.4f}, right ? kCyan : kPink);
    sweeper.right = right;
    sweeper.speed = 4.4f;

    Razer& chaser = AddLaser(plot, rig, {3 * side, 5.6f}, {}, right ? kLime : kRed);
    chaser.follower = true;
    chaser.route = kDotChase;
    // The starts are half of the six points apart, red at entry 0 and lime at entry 3, so the dots
    // do not set out together.
    chaser.follwerStartNum = right ? 3 : 0;
    chaser.speed = 6;
  }
  return rig;
}

// The tiles light up by turns, and the speakers thump.
void KeepTheBeat(Plot& plot, Object& floor, std::initializer_list<Object*> speakers) {
  auto& beat = floor.Add<Animator>();
  // One bar is two beats, a second in all. Each set of lights ends on the strength it starts with,
  // so the loop shows no jump.
  Clip& bar = beat.State("Beat", 2 * kBeat).Loop();
  bar.Fade(plot.Attach(floor, "lights-1"),
           {{0, 0.2f}, {0.1f, 1}, {kBeat, 1}, {kBeat + 0.1f, 0.2f}});
  bar.Fade(plot.Attach(floor, "lights-2"),
           {{0, 1}, {0.1f, 0.2f}, {kBeat, 0.2f}, {kBeat + 0.1f, 1}});
  for (Object* speaker : speakers) {
    // This stretches the drawing inside the speaker's group, while the build show moves the group
    // itself, so neither undoes the other.
    bar.Stretch(plot.Attach(*speaker, "speaker"), {{0, {1.05f, 0.96f}},
                                                   {kBeat - 0.06f, {1, 1}},
                                                   {kBeat, {1.05f, 0.96f}},
                                                   {2 * kBeat - 0.06f, {1, 1}}});
  }
}

Object& AddDiscJockey(Plot& plot) {
  Object& booth = plot.Group("booth", {0, 1.44f}, 1.44f);
  Object& jockey = booth.AddChild("jockey", {0.1f, 0.7f});
  jockey.SetScale(0.8f);
  // The cat is added before the booth's drawing, so that the booth comes in front of it.
  AddCat(jockey, {.kind = 3}, "Dance_Act");
  plot.Attach(booth, "booth");
  return booth;
}

// The tune plays from the stage once the party is built, and carries no further than its lane.
void BringTheMusic(Object& source, RazerPartyCtrl& party) {
  source.SetParent(party.object());
  party.bg = source.Get<AudioSource>();
  party.bg->volume = 1;
  party.bg->playOnEnable = true;
  party.bg->hearingDistance = 18;
}

}  // namespace

void BuildLaserParty(Scene& scene) {
  Plot plot(scene, facility::kLaserParty, "laser-party");
  auto& party = scene.Provide(plot.Open<RazerPartyCtrl>(
      {{-2.3f, -0.2f}, {2.3f, -0.2f}, {0, -2.9f}, {-3.9f, -2.8f}, {3.6f, -2.8f}}));
  party.route = plot.RouteIn({{0, -3.6f}});
  party.outRoute = plot.RouteOut({{0, -3.6f}});
  // The source may not exist yet, so the lookup waits. By then the plot is gone, so the lambda may
  // hold only what outlives this function, such as the scene and its controller.
  scene.AfterBuilding([&scene, &party] { BringTheMusic(*scene.Find("sound/party"), party); });

  Object& floor = plot.Group("floor", {}, Plot::kFlat);
  plot.Attach(floor, "floor");
  Object& starSign = plot.Prop("star2", {0, 6.28f}, kBackstage);
  Object& stage = plot.Prop("stage", {0, 0.9f}, kBackstage);
  Object& ball = plot.Prop("mirror-ball", {0, 6.36f}, kBackstage);
  // Two seconds for a swing there and back, which is two bars of the beat.
  Sway(ball, 7, 4 * kBeat);
  Object& left = plot.Group("speaker", {-4.8f, 1.24f}, 1.24f);
  Object& right = plot.Group("speaker", {4.8f, 1.24f}, 1.24f);
  // This follows the floor's own drawing, so that the lights lie on top of it.
  KeepTheBeat(plot, floor, {&left, &right});
  Object& booth = AddDiscJockey(plot);
  Object& lasers = AddLasers(plot);

  plot.Stars(plot.Prop("star1", {0, 3.68f}), starSign);
  plot.Decoration(plot.Prop("deco", {5.12f, -4.28f}));
  AddBuildShow(plot, party,
               {{0.1f, Entrance::Unfold, {&floor}},
                {0.5f, Entrance::Sprout, {&stage}},
                {0.9f, Entrance::Drop, {&left, &right}},
                {1.3f, Entrance::Sprout, {&booth, &ball}},
                {1.8f, Entrance::Appear, {&lasers}}});
}

}  // namespace tovalin
