#pragma once

#include "engine/Component.h"

namespace tovalin {

class Particles;

// One money bubble of the pool.
class MoneyPop : public Component {
 public:
  int secForAutoRemoved = 0;
  int id = 0;
  bool isOn = false;
  Object* bubble = nullptr;  // What is seen and tapped.
  Particles* popEffect = nullptr;

 private:
  REFERENCES(bubble, popEffect);
};

}  // namespace tovalin
