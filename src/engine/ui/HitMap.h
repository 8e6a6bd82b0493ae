#pragma once

#include <optional>
#include <span>
#include <vector>

#include "base/Affine.h"

namespace tovalin {

class Box;
class Object;

// The boxes that are on the screen at this moment, laid out and from back to front.
class HitMap {
 public:
  struct Spot {
    Box* box;
    Affine toScreen;
    Rect rect;  // What is left of it on the screen after clipping.
    bool takesPointer;

    bool Contains(Vec2 pixel) const;
  };

  HitMap();

  std::span<const Spot> spots() const { return spots_; }

  // The topmost object that takes the pointer there, or null.
  Object* At(Vec2 pixel) const;

  static Rect Screen();

 private:
  void Gather(const Object& object, const Affine& parentToScreen, Rect clip);

  std::vector<Spot> spots_;
};

}  // namespace tovalin
