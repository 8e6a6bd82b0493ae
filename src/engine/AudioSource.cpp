/*
 * Plays a clip as one voice and keeps its volume in step late in each frame. `loudness_` holds the
 * volume last worked out for the voice and is also what a source that gives way reads, so Stop
 * sets it to zero.
 */
#include "engine/AudioSource.h"

#include "engine/Camera.h"
#include "engine/Scene.h"
#include "platform/Platform.h"

namespace tovalin {

void AudioSource::Play() {
  Stop();
  if (clip.empty() || !IsActive()) return;
  loudness_ = Loudness();
  voice_ = platform().audio.Play("sounds/" + clip + ".wav", loudness_, loop);
}

void AudioSource::Stop() {
  due_ = false;
  loudness_ = 0;
  if (voice_ != VoiceId::None) platform().audio.Stop(std::exchange(voice_, VoiceId::None));
}

// It begins late in the frame, so that whoever mutes it in a start call is in time.
void AudioSource::OnEnable() { due_ = playOnEnable; }

void AudioSource::OnLateFrame() {
  if (due_) Play();
  if (voice_ == VoiceId::None) return;
  const float loudness = Loudness();
  if (std::exchange(loudness_, loudness) != loudness) platform().audio.SetVolume(voice_, loudness);
}

float AudioSource::Loudness() const {
  constexpr float kDrowningLoudness = 0.25f;
  if (mute) return 0;
  const float rival = givesWayTo ? givesWayTo->loudness_ : 0;
  // A rival at 0.1 leaves 1 - 0.1 / 0.25 = 0.6 of the loudness; from 0.25 on it leaves nothing.
  return Clamp01(volume) * Nearness() * Clamp01(1 - rival / kDrowningLoudness);
}

float AudioSource::Nearness() const {
  if (hearingDistance <= 0) return 1;
  // A camera 4 units away with a hearing distance of 10 gives 0.6.
  return Clamp01(1 - Distance(WorldPosition(), scene().camera().WorldPosition()) / hearingDistance);
}

}  // namespace tovalin
