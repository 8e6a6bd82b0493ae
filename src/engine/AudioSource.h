#pragma once

#include <string>

#include "engine/Component.h"
#include "platform/Audio.h"

namespace tovalin {

// Plays one clip at a time, for as long as it runs. Changes to its fields are heard within the
// frame.
class AudioSource : public Component {
 public:
  // From the beginning, cutting off what it was playing. Without a clip it only stops.
  void Play();
  void Stop();

  std::string clip;  // "coin" is the asset sounds/coin.wav.
  float volume = 1;
  bool mute = false;  // The clip plays on unheard.
  bool loop = false;
  bool playOnEnable = false;

  // With one, it fades as the camera moves away and is silent from this many units on.
  float hearingDistance = 0;

  // It dies down as that source grows audible, so that two tunes do not clash.
  Handle<AudioSource> givesWayTo;

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void OnLateFrame() override;

  float Loudness() const;
  float Nearness() const;

  VoiceId voice_ = VoiceId::None;
  float loudness_ = 0;
  bool due_ = false;
};

}  // namespace tovalin
