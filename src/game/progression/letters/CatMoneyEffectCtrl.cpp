/*
 * Plays the parade as a chain of routines: the lights go on in turn, the figures set off, the
 * spark runs its laps and the lights go out in turn. The chain waits for the lights and the laps,
 * but each figure walks in a routine of its own and may still be on its way when `isActive` falls.
 * The particle lists must not be empty, as their first entries are used unchecked.
 */
#include "game/progression/letters/CatMoneyEffectCtrl.h"

#include "engine/AudioSource.h"
#include "engine/Object.h"
#include "engine/draw/Particles.h"
#include "engine/motion/Animator.h"
#include "game/village/Depth.h"

namespace tovalin {
namespace {

constexpr float kSecondsPerLight = 0.5f;
constexpr int kLaps = 3;
constexpr float kSparkSpeed = 4;
constexpr float kWalkSpeed = 2;

// Moves an object one frame's way, and tells whether it is there.
bool StepTowards(Object& object, Vec2 target, float speed) {
  // Arrival is tested by equality, which works because the step lands exactly on the target once
  // it is within reach.
  const Vec2 next = MoveTowards(object.WorldPosition(), target, speed * Component::clock().delta());
  object.SetWorldPosition(next);
  return next == target;
}

}  // namespace

Routine CatMoneyEffectCtrl::CatMoneyEffectStart() {
  particleGreen.front()->Play();
  isActive = true;
  co_await SwitchLights(true);

  particleLight.front()->Play();
  for (int num = 0; num < std::ssize(catList); ++num) {
    // A walk left over from an earlier show would pull the figure along together with the new one.
    // `catCo_` got its size from `catList` at creation, so that list must not grow later.
    catCo_[num].Stop();
    catList[num]->object().position = {};
    catCo_[num] = StartRoutine(CatIsMoving(num));
  }
  co_await RunLaps();
  particleLight.front()->Stop();

  co_await SwitchLights(false);
  isActive = false;
  co_await NextFrame();
}

Routine CatMoneyEffectCtrl::SwitchLights(bool on) {
  for (Animator* light : lightlist) {
    Object& socket = *light->object().parent();
    if (on) socket.SetActive(false);  // One that still burns comes on afresh.
    light->SetBool("TurnON", on);
    light->SetBool("Idle", on);
    socket.SetActive(true);
    co_await GameTime(kSecondsPerLight);
  }
}

Routine CatMoneyEffectCtrl::RunLaps() {
  // `point` counts through all laps: on a route of 4 points it runs to 12, and 5 means point 1 of
  // the second lap. An empty route ends the loop before the remainder is taken.
  for (std::size_t point = 0; point < kLaps * routeList.size();) {
    for (Particles* spark : particleLight) {
      if (StepTowards(spark->object(), routeList[point % routeList.size()], kSparkSpeed)) ++point;
    }
    co_await NextFrame();
  }
}

Routine CatMoneyEffectCtrl::CatIsMoving(int num) {
  co_await GameTime(num);
  Object& cat = catList[num]->object();
  cat.SetActive(true);
  // The depth comes from the effect's own position, not the figure's, so all the figures share one
  // order.
  cat.Get<SortingGroup>()->order = DepthAt(WorldPosition().y);
  for (std::size_t point = 0; point < route2List.size();) {
    FlipBody(route2List[point], cat);
    // The coins burst on reaching the last point but one: on a route of 5 points, at index 3, when
    // `point` becomes 4.
    if (StepTowards(cat, route2List[point], kWalkSpeed) && ++point == route2List.size() - 1) {
      audioSound->Play();
      moneyEffect->Play();
    }
    co_await NextFrame();
  }
  cat.SetActive(false);
}

void CatMoneyEffectCtrl::FlipBody(Vec2 movement, Object& cat) const {
  cat.scale = {movement.x < cat.WorldPosition().x ? -1.0f : 1.0f, object().scale.y};
}

}  // namespace tovalin
