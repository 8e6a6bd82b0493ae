#pragma once

#include <vector>

#include "engine/Component.h"

namespace tovalin {

class GoogleManager;
class ZUVUpdateManager;

// Runs the boot scene: dots hop while the store is asked for a forced update, and the main scene
// takes over once the games sign-in has answered, either way.
class Loading : public Component {
 public:
  void LoadingStart();
  void LoadingDotAnimation();
  Routine LoadScene();

  std::vector<Object*> points;
  float duration = 0.5f;  // Of one dot's hop, up and down.
  float height = 15;
  GoogleManager* gpgs = nullptr;
  ZUVUpdateManager* um = nullptr;
  bool isTest = false;  // The dots hop for ever.
  REFERENCES(points, gpgs, um);

 private:
  void OnStart() override { LoadingStart(); }
};

}  // namespace tovalin
