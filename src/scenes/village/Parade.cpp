// The coin parade at the post office.

#include "engine/AudioSource.h"
#include "engine/draw/Particles.h"
#include "engine/motion/Animator.h"
#include "game/coats/CatKind.h"
#include "game/foundation/sound/SoundClick.h"
#include "game/progression/letters/CatMoneyEffectCtrl.h"
#include "game/village/Depth.h"
#include "scenes/cats/Cats.h"
#include "scenes/kit/Kit.h"
#include "scenes/village/Map.h"
#include "scenes/village/Props.h"
#include "scenes/village/Village.h"

namespace tovalin {
namespace {

using namespace palette;

constexpr int kOnFacade = DepthAt(map::kPostOffice.y) + 1;
constexpr int kInAir = Kit::kWorldInterfaceOrder - 1;

// Relative to the post office.
constexpr Vec2 kDoor{1.1f, -0.3f};
// At this gap the six lanterns have their x at -3, -1.8, -0.6, 0.6, 1.8 and 3, even about the
// middle of the office. A seventh would hang at 4.2, past the roof's edge at 3.6.
constexpr Vec2 kFirstLantern{-3, 3.05f};
constexpr float kLanternGap = 1.2f;
// Runs from the left eave over both peaks to the right one. The light effect is placed on the
// first point, which is also where routeList starts.
constexpr Vec2 kRoofOutline[] = {{-3.6f, 3.2f}, {-2.9f, 4.9f}, {-2.05f, 6.5f}, {-0.9f, 5.4f},
                                 {0.9f, 5.4f},  {2.05f, 6.5f}, {2.9f, 4.9f},   {3.6f, 3.2f}};

// Down the lane, and off the end of it in a shower of coins.
constexpr Vec2 kLane[] = {{10.3f, 13.4f}, {8.2f, 11.7f}, {2, 10.9f}, {1.2f, 10.8f}};

// Returns the lantern's animator, which answers to two switches, TurnON and Idle. The socket holds
// the place in the row, so the clips turn and scale the lantern about its own origin.
Animator* AddLantern(Object& office, int place, Color color) {
  Object& socket = office.AddChild({}, kFirstLantern + Vec2{kLanternGap * place, 0});
  Object& lantern = AddProp(socket, Art("letters/lantern"), {}, kOnFacade);
  Object& light = lantern.AddChild();
  AddProp(light, Art("letters/lantern-light"), {}, kOnFacade).Get<Drawable>()->color = color;
  light.SetActive(false);

  constexpr int kSwingLayer = 1;
  auto& animator = lantern.Add<Animator>();
  animator.State("Off").Hide(light);
  animator.State("On", 0.4f).Show(light).Scale(lantern, {{0, 1}, {0.15f, 1.5f}, {0.4f, 1.15f}});
  // The swing has a layer of its own, so a lantern can light up or go out without breaking off its
  // swing.
  animator.State("Still", 0, kSwingLayer);
  animator.State("Swing", 1.2f, kSwingLayer)
      .Loop()
      .Rotate(lantern, {{0, 0}, {0.3f, 12}, {0.9f, -12}, {1.2f, 0}});
  animator.When("TurnON", true, "On").When("TurnON", false, "Off");
  // Mind the sense of this switch: Idle set to true starts the swing, and false stops it.
  return &animator.When("Idle", true, "Swing").When("Idle", false, "Still");
}

// A kitten-sized cat with a sack of coins on its back.
Animator* AddPorter(Object& door, int kind) {
  constexpr float kSize = 0.7f;
  Object& figure = door.AddChild();
  // Sorts cat and sack as one figure. The sack's order of -1 counts inside the group and puts it
  // behind the cat.
  figure.Add<SortingGroup>();
  figure.SetActive(false);
  Object& body = figure.AddChild();
  // The negative x mirrors cat and sack together, so the sack's offset of 0.55 lands on the other
  // side, at about -0.39.
  body.scale = {-kSize, kSize};
  Object& sack = AddProp(body, Art("letters/coin-sack"), {0.55f, 1.15f}, -1);
  AddCat(body.AddChild(), {.kind = kind}, "Walk_Act");

  auto& animator = figure.Add<Animator>();
  animator.State("Appear", 0.3f).Scale(body, {{0, 0.3f}, {0.3f, 1, Ease::OutBack}}).Then("March");
  animator.State("March", 0.5f).Loop().Rotate(sack, {{0, -14}, {0.25f, -2}, {0.5f, -14}});
  return &animator;
}

Particles* AddParticles(Object& parent, Vec2 at, ParticleStyle style) {
  return &parent.AddChild({}, at).Add<Particles>(std::move(style), kInAir);
}

}  // namespace

// Fills the controller with pointers to objects that the scene's tree holds. The two route lists
// are in world coordinates, while the children are placed relative to their parents.
void BuildParade(Scene& scene) {
  Object& office = scene.world().AddChild("parade", map::kPostOffice);
  // The figures are sorted by the height of this object.
  Object& finish = office.AddChild({}, std::end(kLane)[-1] - map::kPostOffice);
  auto& parade = scene.Provide(finish.Add<CatMoneyEffectCtrl>());

  for (const Color color : {kHoney, kCoral, kMint, kPink, kLilac, kHoney}) {
    // The length of the list before the push is the lantern's place, 0 for the first and 5 for the
    // last, so the list has to start empty.
    parade.lightlist.push_back(AddLantern(office, std::ssize(parade.lightlist), color));
  }
  // The outline is relative to the office and has to be moved into the world; the lane is in world
  // coordinates already.
  for (const Vec2 point : kRoofOutline) parade.routeList.push_back(map::kPostOffice + point);
  parade.route2List.assign(std::begin(kLane), std::end(kLane));

  Object& door = office.AddChild({}, kDoor);
  // The porters wait inactive on the same spot, and the order of kinds here is the order of the
  // list.
  for (const int kind : {0, 3, 1, 6, 2}) parade.catList.push_back(AddPorter(door, kind));

  parade.particleGreen = {AddParticles(office, {0, 4},
                                       {.pictures = {Art("ui/spark"), Art("ui/paw")},
                                        .colors = {kMint, kLeaf, kWhite},
                                        .burst = 36,
                                        .lifetime = {1.2f, 1.8f},
                                        .size = {0.6f, 1.1f},
                                        .speed = {8, 16},
                                        .gravity = {0, -2},
                                        .drag = 2.5f,
                                        .spin = {-120, 120}})};
  parade.particleLight = {AddParticles(office, kRoofOutline[0],
                                       {.pictures = {Art("ui/spark")},
                                        .colors = {kWhite, kHoney},
                                        .rate = 30,
                                        .lifetime = {0.3f, 0.6f},
                                        .size = {0.8f, 1.4f},
                                        .endSize = 0.3f,
                                        .speed = {0.5f, 2.5f},
                                        .spin = {-200, 200}})};
  // At 50 a second for 0.45 seconds this lets out about 22 coins, and the last are gone about a
  // second after the start.
  parade.moneyEffect = AddParticles(finish, {0, 1},
                                    {.pictures = {Art("ui/coin")},
                                     .rate = 50,
                                     .duration = 0.45f,
                                     .lifetime = {0.45f, 0.55f},
                                     .size = {0.7f, 1.1f},
                                     .speed = {7, 12},
                                     .spread = 110,
                                     .area = {1.4f, 1},
                                     .gravity = {0, -24},
                                     .spin = {-200, 200}});
  parade.audioSound = &finish.Add<AudioSource>();
  parade.audioSound->clip = "coin";
  parade.audioSound->volume = 0.5f;
  scene.Manager<SoundClick>().showSources.push_back(parade.audioSound);
}

}  // namespace tovalin
