#pragma once

#include <vector>

#include "engine/Component.h"

namespace tovalin {

class Particles;
class TextField;

// Plays again the effect whose number is typed in `ipf`, or one drawn at random for a number that
// names none. A text that is no whole number plays nothing.
class UIParticleTest : public Component {
 public:
  void PlayParticle();

  TextField* ipf = nullptr;
  std::vector<Particles*> particles;

 private:
  REFERENCES(ipf);
};

}  // namespace tovalin
