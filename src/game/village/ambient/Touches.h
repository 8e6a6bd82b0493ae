#pragma once

#include <vector>

#include "engine/Component.h"

namespace tovalin {

class Drawable;
class Particles;
class SortingGroup;
class Sprite;

// A cat that feeds the fish, when its animation says so.
class PondCat : public Component {
 public:
  void PlayFeeding();
  void StopFeeding();

  Particles* feedingParticle = nullptr;

 private:
  REFERENCES(feedingParticle);
};

// Switches its object's children on one after another.
class SplineWalkerManager : public Component {
 public:
  void RepeatWork();

 private:
  void OnCreate() override;

  std::size_t cnt_ = 0;
};

// Gives the cat on its object a contented face.
class Face : public Component {
  void OnStart() override;
};

// Slides a picture through its frame for ever.
class ScrollImage : public Component {
 public:
  Sprite* render = nullptr;

 private:
  void OnFrame() override;

  REFERENCES(render);
};

// Sorts a standing thing of several layers by its foot, once.
class SortingOrderGroup : public Component {
 public:
  std::vector<Drawable*> mrList;      // Pairs, each pair in front of the one before.
  std::vector<SortingGroup*> srList;  // Each behind the one before.
  int order = 0;

 private:
  void OnStart() override;
};

// Marks a point of a curve.
class DummyBezier : public Component {};

}  // namespace tovalin
