/*
 * Makes the clip in which a facility builds itself: every step brings its pieces on, and at the
 * end the controller is told through EndBuildAnimation. Call it after Plot::Furnish, which makes
 * the sign that is read here.
 */
#include "scenes/facilities/BuildShow.h"

#include "engine/motion/Animator.h"
#include "game/village/facilities/ShowpieceCtrl.h"
#include "scenes/facilities/Plot.h"

namespace tovalin {
namespace {

constexpr float kEntranceTime = 0.55f;
constexpr float kFadeTime = 0.1f;
constexpr float kLastLook = 0.25f;
constexpr Vec2 kDropFrom{0, 7};

void BringOn(Clip& show, Object& piece, Entrance entrance, float start) {
  const float end = start + kEntranceTime;
  show.Fade(piece, {{start, 0}, {start + kFadeTime, 1}});
  switch (entrance) {
    case Entrance::Appear:
      break;
    case Entrance::Unfold:
      show.Scale(piece, {{start, 0}, {end, 1, Ease::OutBack}});
      break;
    case Entrance::Sprout:
      show.Stretch(piece, {{start, {0.6f, 0}}, {end, {1, 1}, Ease::OutBack}});
      break;
    case Entrance::Drop:
      // The keys are offsets from the piece's own place, so {} is where it stands.
      show.Move(piece, {{start, kDropFrom}, {end, {}, Ease::OutBounce}});
      break;
  }
}

}  // namespace

void AddBuildShow(Plot& plot, ShowpieceCtrl& ctrl, std::initializer_list<ShowStep> steps) {
  // The last step must also be the latest, and the list must not be empty. With a last step at 1.5
  // the clip lasts 1.5 + 0.55 + 0.25 = 2.3 seconds.
  const float length = std::rbegin(steps)->time + kEntranceTime + kLastLook;
  ctrl.devCtrl = &plot.sign();
  ctrl.anim = &plot.body().Add<Animator>();
  ctrl.anim->State("Idle");
  Clip& show = ctrl.anim->State("Build", length).Then("Idle");
  for (const ShowStep& step : steps) {
    for (Object* piece : step.pieces) BringOn(show, *piece, step.entrance, step.time);
  }
  show.At(length, [&ctrl] { ctrl.EndBuildAnimation(); });
}

}  // namespace tovalin
