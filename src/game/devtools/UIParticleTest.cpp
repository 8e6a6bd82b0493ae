/*
 * Restarts one particle effect, chosen by the typed index.
 */
#include "game/devtools/UIParticleTest.h"

#include "base/Parse.h"
#include "base/Random.h"
#include "engine/draw/Particles.h"
#include "engine/ui/TextField.h"

namespace tovalin {

void UIParticleTest::PlayParticle() {
  const std::optional<int> typed = ParseNumber<int>(ipf->text());
  if (!typed || particles.empty()) return;
  const int count = static_cast<int>(particles.size());
  // With 4 effects, 0 to 3 choose directly, while 4 or -1 leads to a random draw. The list is
  // known not to be empty here.
  const int number = *typed >= 0 && *typed < count ? *typed : random().Range(0, count);
  Particles* effect = particles[number];
  effect->Stop();
  effect->Restart();
}

}  // namespace tovalin
