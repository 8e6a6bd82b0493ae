#pragma once

#include <string_view>

namespace tovalin {

// One playing of a clip. It is never used again, so it may be kept after the clip has ended.
enum class VoiceId { None = 0 };

// The loudspeaker. Volumes run from 0 to 1. The host silences it while the game is paused.
class Audio {
 public:
  virtual ~Audio() = default;

  // Starts the clip at an asset path such as "sounds/coin.wav". Throws when there is none.
  virtual VoiceId Play(std::string_view clip, float volume, bool loop) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  virtual void Stop(VoiceId voice) = 0;
};

}  // namespace tovalin
