#pragma once

#include <vector>

#include "engine/Component.h"
#include "game/village/squares/Route.h"

namespace tovalin {

class Animator;
class AudioSource;
class Particles;

// The parade that celebrates an ad letter: lights come on one by one, a spark runs its laps and
// cats file past with coins. It is only a show, in game time, and pays nothing.
class CatMoneyEffectCtrl : public Component {
 public:
  // The whole show, for the caller to start. A new one sends the figures back to their start.
  Routine CatMoneyEffectStart();
  // The walk of one figure, which sets off `num` seconds late.
  Routine CatIsMoving(int num);
  // Turns a figure towards the point that it is about to step on.
  void FlipBody(Vec2 movement, Object& cat) const;

  std::vector<Animator*> lightlist;  // With the flags "TurnON" and "Idle", each under a parent.
  std::vector<Particles*> particleLight;
  std::vector<Particles*> particleGreen;
  std::vector<Animator*> catList;  // Their objects face right and have a `SortingGroup`.
  Route routeList;                 // The spark's lap, in the world.
  Route route2List;                // The figures' way.
  AudioSource* audioSound = nullptr;
  Particles* moneyEffect = nullptr;

  bool isActive = false;

 private:
  REFERENCES(particleLight, particleGreen, catList, audioSound, moneyEffect);

  void OnCreate() override { catCo_.resize(catList.size()); }

  Routine SwitchLights(bool on);
  Routine RunLaps();

  std::vector<RoutineHandle> catCo_;
};

}  // namespace tovalin
