#pragma once

#include "engine/Component.h"

namespace tovalin {

class Label;

namespace CommonTools {

// Shows the frames a second, measured over each `updateFrequency` seconds of game time, in the
// label on its own object. It stands still while the game is stopped.
class FPSViewer : public Component {
 public:
  float updateFrequency = 1;

  Label* text = nullptr;

 private:
  void OnCreate() override;
  void OnStart() override { StartRoutine(Measure()); }
  Routine Measure();
};

}  // namespace CommonTools
}  // namespace tovalin
