/*
 * Lays out the massage parlour: three places for cats, and a masseur whose animator and arms go to
 * the controller.
 */
#include "engine/motion/Animator.h"
#include "game/village/facilities/MsgCtrl.h"
#include "scenes/facilities/Facilities.h"
#include "scenes/facilities/Plot.h"

namespace tovalin {
namespace {

constexpr float kWall = 2;

// He stands behind the middle bed; his paws are in front of the cat that lies on it.
void AddMasseur(Plot& plot, MsgCtrl& parlour) {
  constexpr Vec2 kStand{-1, 0.7f};
  constexpr float kPush = 0.8f;
  constexpr Vec2 kDown{0, -0.25f};
  Object& masseur = plot.Prop("masseur", kStand);
  Object& resting = plot.Attach(masseur, "folded-paws");
  // Not attached to the masseur, or the paws would sort with him at 0.7; at -0.2 they lie over the
  // cat at 0.
  Object& arms = plot.Group("arms", kStand + Vec2{0, 1.5f}, -0.2f);
  Object& left = plot.Attach(arms, "paw", {-0.45f, 0});
  Object& right = plot.Attach(arms, "paw", {0.45f, 0});
  // Hidden at first, as the folded paws are on show while he idles.
  arms.SetActive(false);

  auto& animator = masseur.Add<Animator>();
  animator.State("Idle", 3).Loop().Show(resting).Rotate(masseur, {{0, -2}, {1.5f, 2}, {3, -2}});
  // The paws push by turns: at 0 the right one is down, at 0.4 the left one, and the folded pair
  // is hidden meanwhile.
  animator.State("Massage", kPush)
      .Loop()
      .Hide(resting)
      .Rotate(masseur, {{0, -3}, {kPush / 2, 3}, {kPush, -3}})
      .Move(left, {{0, {}}, {kPush / 2, kDown}, {kPush, {}}})
      .Move(right, {{0, kDown}, {kPush / 2, {}}, {kPush, kDown}});
  parlour.catAnim = &animator;
  parlour.catArm = &arms;
}

}  // namespace

void BuildMassageParlour(Scene& scene) {
  constexpr Vec2 kDoorstep{0, -3.1f};
  Plot plot(scene, facility::kMassage, "massage");
  auto& parlour = plot.Open<MsgCtrl>({{-0.1f, 0}, {-3.6f, -2.5f}, {3.4f, -2.5f}});
  parlour.route = plot.RouteIn({kDoorstep});
  parlour.outRoute = plot.RouteOut({kDoorstep});

  plot.Piece("pavilion", kWall);
  AddMasseur(plot, parlour);

  plot.Stars(plot.Prop("star1", {0, -0.6f}), plot.Prop("star2", {0, 5.2f}, kWall));
  plot.Decoration(plot.Prop("deco", {5.2f, -4.7f}));
}

}  // namespace tovalin
