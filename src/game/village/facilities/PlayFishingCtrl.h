#pragma once

#include <vector>

#include "game/village/facilities/CtrlParent.h"

namespace tovalin {

// The fishing game. Instead of staying, a cat leaps five times at a dangling fish, to and fro
// between its seat and the seat's jump point.
class PlayFishingCtrl : public CtrlParent {
 public:
  PlayFishingCtrl();

  std::vector<Vec2> jumpPos;  // By seat: left of it, but right of seat 2.

 private:
  void Arrive(CatCtrl* cat) override;

  // Jump number `cnt`, after `time` seconds, and those that follow. The cat then turns to `right`.
  Routine Jump(CatCtrl* cat, int cnt, float time, bool right);
  Routine FlipBody(CatCtrl* cat, bool right);
};

}  // namespace tovalin
