#pragma once

#include "engine/Component.h"

namespace tovalin {

// Takes a screenshot of the whole screen for the buttons of a test scene: one hands it to the share
// sheet, the other only keeps it in the temporary folder and tells where with a toast.
class CaptureShareTest : public Component {
 public:
  void ShareImg() { StartRoutine(Share()); }
  void SaveImg() { StartRoutine(SaveScreen()); }

 private:
  Routine Share();
  Routine SaveScreen();
};

}  // namespace tovalin
