#pragma once

#include <vector>

#include "engine/Component.h"

namespace tovalin {

class Line;
class SortingGroup;

// One beam of the laser party, shining from its object. The beam's end swings from side to side,
// or, for a follower, travels round `route`.
class Razer : public Component {
 public:
  // Aims at the next point of the route.
  void Following();
  // Sends a swinging beam back the other way.
  void Moving();

  // The steps of a frame: a swinging beam's, a follower's, and the flash's.
  void SetLine();
  void SetLineWithRoute();
  void Flashing();

  bool follower = false;
  std::vector<Vec2> route;  // A closed chain, in the space of the object's parent.
  int follwerStartNum = 0;  // The point of `route` that is aimed at next.
  bool right = false;       // Which side a swinging beam is heading for.
  float speed = 1;          // Of the beam's end, in units a second.

  Line* line = nullptr;  // Its point 1 is the beam's end.
  SortingGroup* dot = nullptr;
  Vec2 movement;

  // The flash pulses between nothing and its first scale plus `flashNum`.
  Object* flash = nullptr;
  float flashNum = 0;
  float speedFlash = 1;
  Vec2 originScale;
  Vec2 scaleMovement;
  bool bigScale = false;  // Whether it swells next.

 private:
  void OnStart() override;
  void OnFrame() override;

  Vec2& BeamEnd() const;
  void Sweep();
  void Place(int order);

  REFERENCES(line, dot, flash);
};

}  // namespace tovalin
