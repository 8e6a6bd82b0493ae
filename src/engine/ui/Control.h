#pragma once

#include "engine/Object.h"

namespace tovalin {

class Box;

// Something to tap or drag within the `Box` of its object. One that is not interactable does
// nothing, but still keeps the pointer from what lies behind it.
class Control : public Component {
 public:
  Box& box() const;

  // Whether a drag that begins here stays here, rather than scrolling the list around it.
  virtual bool KeepsDrag() const { return false; }

  bool interactable = true;

 protected:
  // Sinks the control a little, as under a finger.
  void Dip(bool down);
};

}  // namespace tovalin
