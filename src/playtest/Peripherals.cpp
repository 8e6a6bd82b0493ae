/*
 * Moves the simulated clock and logs each clip played, for a game that runs without real time or
 * sound.
 */
#include "playtest/Peripherals.h"

#include <stdexcept>

#include "desktop/Installation.h"

namespace tovalin {

void SimulatedClock::Skip(double seconds) {
  if (seconds < 0) {
    launch_ = launch_ + TimeSpan::Seconds(seconds);
  } else {
    skipped_ += seconds;
  }
}

VoiceId SilentAudio::Play(std::string_view clip, float volume, bool loop) {
  if (!assets_.Has(clip)) throw std::runtime_error("missing asset " + std::string(clip));
  voices.push_back({std::string(clip), volume, loop});
  // Numbers start at 1, the new entry's index plus one, which `At` takes off again.
  return static_cast<VoiceId>(voices.size());
}

}  // namespace tovalin
