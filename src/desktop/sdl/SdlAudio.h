#pragma once

#include <memory>

#include "platform/Audio.h"

namespace tovalin {

class Assets;

// Plays clips on the default sound device. Without one it says so once and the game is silent.
class SdlAudio : public Audio {
 public:
  explicit SdlAudio(const Assets& assets);
  ~SdlAudio() override;

  VoiceId Play(std::string_view clip, float volume, bool loop) override;
  void SetVolume(VoiceId voice, float volume) override;
  void Stop(VoiceId voice) override;

  void SetPaused(bool paused);

 private:
  struct Mixer;

  const Assets& assets_;
  std::unique_ptr<Mixer> mixer_;
};

}  // namespace tovalin
