#pragma once

#include <vector>

#include "engine/Object.h"

namespace tovalin {

// Hands the pointer to what is under it: the topmost box that takes it, on the canvas or in the
// world, or else every tappable collider there. All running components of that object hear of it.
class EventSystem {
 public:
  // Once a frame, from the runtime.
  void Dispatch();

  // Ends the press, if there is one, without a click.
  void Cancel();

  // The object whose box takes the pointer at this screen pixel, or null where the world is bare.
  Object* InterfaceAt(Vec2 pixel) const;
  bool IsOverInterface(Vec2 pixel) const { return InterfaceAt(pixel) != nullptr; }

  // Screen pixels that a press must travel to become a drag.
  int dragThreshold = 10;

 private:
  std::vector<Handle<Object>> ObjectsAt(Vec2 pixel) const;
  void Press();
  void Drag();
  void Release();
  void HandOverToList();
  void Tell(void (Component::*call)(const Pointer&));

  Pointer pointer_;
  std::vector<Handle<Object>> pressed_;
};

}  // namespace tovalin
