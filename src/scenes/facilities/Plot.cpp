/*
 * Sets up what the facilities have in common and gives their builders the tools for the rest. The
 * constructor puts a hidden root on the facility's site, with a body under it that holds the
 * drawings. Furnish then makes the sign and the smoke and enters the facility in TotalManager's
 * lists. Builders measure from the root, and At and Points turn that into places in the world.
 * Stars and Decoration write to the controller, so Furnish has to come before them.
 */
#include "scenes/facilities/Plot.h"

#include "engine/Collider.h"
#include "engine/Scene.h"
#include "engine/draw/Particles.h"
#include "engine/draw/Sprite.h"
#include "engine/motion/Animator.h"
#include "game/village/Depth.h"
#include "game/village/TotalManager.h"
#include "game/village/camera/Tags.h"
#include "game/village/facilities/CtrlParent.h"
#include "scenes/kit/Kit.h"
#include "scenes/village/Map.h"

namespace tovalin {
namespace {

constexpr int kFlatOrder = -20000;
// One below the world interface, so the puffs do not cover the marker on the sign.
constexpr int kSmokeOrder = Kit::kWorldInterfaceOrder - 1;

constexpr Rect kTapArea{{-5.5f, -3.5f}, {5.5f, 6}};

// The name plate stands beside the gate; the rest is measured from its feet.
constexpr Vec2 kSign{-3.9f, -5.4f};
constexpr Rect kPlateArea{{-2.2f, 0}, {2.2f, 1.8f}};
constexpr Vec2 kLettering{0, 0.9f};
constexpr Vec2 kMarker{-1.7f, 1.5f};

Picture Common(const std::string& art) { return Art("facilities/common/" + art); }

Animator& AddMarker(Object& sign) {
  Object& marker = sign.AddChild("marker", kMarker);
  marker.Add<Sprite>(Common("marker"), Kit::kWorldInterfaceOrder);
  marker.SetActive(false);
  auto& animator = sign.Add<Animator>();
  animator.State("Idle").Hide(marker);
  animator.State("Able", 1).Loop().Show(marker).Move(
      marker, {{0, {}}, {0.5f, {0, 0.35f}, Ease::OutQuad}, {1, {}, Ease::InQuad}});
  return animator;
}

}  // namespace

// The body is made from root_, so root_ must be declared before body_ in the class, whatever the
// order of this list. The name is moved into the root, and is read from there later on for the
// sign and the drawings.
Plot::Plot(Scene& scene, facility::Index index, std::string name)
    : scene_(scene),
      index_(index),
      root_(scene.world().AddChild(std::move(name), map::FacilitySite(index).position)),
      body_(root_.AddChild()) {
  root_.SetActive(false);
}

void Plot::Furnish(CtrlParent& ctrl, std::initializer_list<Vec2> seats) {
  ctrl_ = &ctrl;
  sign_ = &AddSign();
  ctrl.ctrlNumber = index_;
  ctrl.squareNum = map::FacilitySite(index_).square;
  ctrl.posList = Points(seats);
  ctrl.smoke = &AddSmoke();
  ctrl.guiForSkillLevelUpAvailable = sign_->guiForSkillLevelUpAvailable;

  // Both lists are filled by index, not appended to, so the order of the builders does not decide
  // which entry a facility gets.
  auto& tm = scene_.Manager<TotalManager>();
  tm.devCtrlList[index_] = &ctrl;
  tm.devGUIList[index_] = sign_;
}

Animator& Plot::AddSmoke() {
  // A child of the root, not of the body, or the clip below would squash the smoke together with
  // the building.
  Object& smoke = root_.AddChild("smoke", {0, 0.5f});
  auto& puffs = smoke.Add<Particles>(
      ParticleStyle{
          .pictures = {Common("puff")},
          .burst = 26,
          .lifetime = {0.6f, 1.1f},
          .size = {2.8f, 4.6f},
          .endSize = 0.5f,
          .speed = {4, 10},
          .area = {8, 6},
          .gravity = {0, 2},
          .drag = 3,
          .tilt = {0, 360},
          .spin = {-60, 60},
      },
      kSmokeOrder);
  auto& animator = smoke.Add<Animator>();
  animator.State("Idle");
  // The body is squashed at 0.15 seconds and springs back to full size by 1.1, when the
  // longest-lived puffs of the burst are gone too.
  animator.State("Smoke", 1.1f)
      .At(0, [&puffs] { puffs.Restart(); })
      .Stretch(body_, {{0.15f, {0.9f, 0.7f}}, {1.1f, {1, 1}, Ease::OutElastic}})
      .Then("Idle");
  return animator;
}

// The sign takes the taps on the building as well, so there are none until the tutorial shows it.
CtrlParent& Plot::AddSign() {
  // The sign hangs from the world, not from the root, which is still hidden and would hide the
  // sign with it. Hence At for its place.
  Object& sign = scene_.world().AddChild(root_.name + "-sign", At(kSign));
  sign.SetActive(false);
  sign.tag = tag::kFacility;
  sign.Add<Collider>(kPlateArea);
  // Colliders are measured from the sign, so its offset is taken off: the area runs from {-1.6,
  // 1.9} to {9.4, 11.4}, just above the plate, which ends at 1.8.
  sign.Add<Collider>(Rect{kTapArea.min - kSign, kTapArea.max - kSign});
  sign.Add<Sprite>(Common("plate"), Order(kSign.y));
  Kit(scene_)
      .InWorld(sign, {}, kLettering, Order(kSign.y))
      .Size(184, 40)
      .Label(Text::Small)
      .Height(kFill)
      .Says("DevName" + std::to_string(index_))
      ->minFontSize = 16;
  // The lambda takes the scene itself. Naming scene_ inside would hold on to this plot, which is a
  // local of the builder and gone by the time the lambda runs.
  scene_.AfterBuilding([&scene = scene_, &sign] { sign.SetParent(*scene.Find("world-ui")); });

  auto& gui = sign.Add<CtrlParent>();
  gui.ctrlNumber = index_;
  gui.guiForSkillLevelUpAvailable = &AddMarker(sign);
  return gui;
}

Object& Plot::Piece(std::string_view art, float depth) { return Prop(art, {}, depth); }

Object& Plot::Prop(std::string_view art, Vec2 at) { return Prop(art, at, at.y); }

Object& Plot::Prop(std::string_view art, Vec2 at, float depth) {
  Object& prop = Group(std::string(art), at, depth);
  prop.Add<Sprite>(Drawing(art));
  return prop;
}

// The sorting group makes everything added below sort as one, at the depth given here.
Object& Plot::Group(std::string name, Vec2 at, float depth) {
  Object& group = body_.AddChild(std::move(name), at);
  group.Add<SortingGroup>(Order(depth));
  return group;
}

// Without a group of its own the part sorts within its parent.
Object& Plot::Attach(Object& parent, std::string_view art, Vec2 at) const {
  Object& part = parent.AddChild(std::string(art), at);
  part.Add<Sprite>(Drawing(art));
  return part;
}

Object& Plot::Steam(Vec2 at, float depth) {
  Object& steam = Group("steam", at, depth);
  steam.Add<Particles>(ParticleStyle{
      .pictures = {Common("steam")},
      .colors = {Color{}.WithAlpha(0.75f)},
      .rate = 1.4f,
      .lifetime = {2, 2.6f},
      .size = {0.5f, 0.7f},
      .endSize = 2.2f,
      .speed = {0.6f, 0.8f},
      .spread = 30,
      .fadeIn = 0.2f,
      .fadeOut = 0.6f,
      .playOnEnable = true,
  });
  return steam;
}

// Both objects must already exist; they are hidden here, and the controller gets them in this
// order.
void Plot::Stars(Object& second, Object& third) {
  second.SetActive(false);
  third.SetActive(false);
  ctrl_->levelDecoList = {&second, &third};
}

void Plot::Decoration(Object& deco) {
  deco.SetActive(false);
  ctrl_->deco = &deco;
}

Vec2 Plot::At(Vec2 point) const { return root_.position + point; }

std::vector<Vec2> Plot::Points(std::initializer_list<Vec2> points) const {
  std::vector<Vec2> placed;
  for (const Vec2 point : points) placed.push_back(At(point));
  return placed;
}

Route Plot::RouteIn(std::initializer_list<Vec2> inside) const {
  return map::FacilitySite(index_).RouteIn(inside);
}

Route Plot::RouteOut(std::initializer_list<Vec2> inside) const {
  return map::FacilitySite(index_).RouteOut(inside);
}

// The root's name is also the folder: "oven" on the plot "bakery" is facilities/bakery/oven.
Picture Plot::Drawing(std::string_view art) const {
  return Art("facilities/" + root_.name + "/" + std::string(art));
}

// A depth is a y on the plot, turned into a world y so that neighbouring plots sort correctly
// against each other. The exact comparison works because builders pass kFlat itself and never a
// sum.
int Plot::Order(float depth) const {
  return depth == kFlat ? kFlatOrder : DepthAt(At({0, depth}).y);
}

// The swing ends on the angle it starts from, so the loop has no jump: 4 degrees over 3.2 seconds
// goes from -4 to 4 at 1.6 and back. Each call adds an animator to the object.
void Sway(Object& object, float degrees, float period) {
  object.Add<Animator>()
      .State("Sway", period)
      .Loop()
      .Rotate(object, {{0, -degrees}, {period / 2, degrees}, {period, -degrees}});
}

}  // namespace tovalin
