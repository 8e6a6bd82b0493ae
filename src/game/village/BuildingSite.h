#pragma once

#include "engine/Component.h"

namespace tovalin {

class TotalManager;

// Swaps the wild growth on a facility's plot for its lane and surroundings once it is built.
class BuildingSite : public Component {
 public:
  TotalManager* tm = nullptr;
  int facilityIndex = 0;
  Object* wild = nullptr;
  Object* settled = nullptr;

 private:
  void OnStart() override;

  void Show(int lastBuilt);

  REFERENCES(tm, wild, settled);
};

}  // namespace tovalin
