#pragma once

#include "engine/Component.h"

namespace tovalin {

class Button;

// A top bar whose button leaves the village for the indoor scene.
class VilTopUI : public Component {
 public:
  void GoInside();

  Button* menuBtn = nullptr;
  Button* tycoonBtn = nullptr;

 private:
  REFERENCES(tycoonBtn);

  void OnCreate() override;
};

}  // namespace tovalin
