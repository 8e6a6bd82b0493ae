#pragma once

#include <initializer_list>
#include <vector>

namespace tovalin {

class Object;
class Plot;
class ShowpieceCtrl;

enum class Entrance {
  Appear,
  Unfold,  // Opens out from its pivot.
  Sprout,  // Shoots up from the ground.
  Drop,    // Falls from the sky and bounces.
};

// Pieces that come on together, so many seconds into the show.
struct ShowStep {
  float time;
  Entrance entrance;
  std::vector<Object*> pieces;
};

// Gives a facility the "Build" clip in which it puts itself together. Steps are in order of time.
void AddBuildShow(Plot& plot, ShowpieceCtrl& ctrl, std::initializer_list<ShowStep> steps);

}  // namespace tovalin
