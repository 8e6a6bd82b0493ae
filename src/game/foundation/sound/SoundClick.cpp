/*
 * Plays clips by their index on one audio source per type, and scales or mutes those sources.
 */
#include "game/foundation/sound/SoundClick.h"

#include "engine/AudioSource.h"

namespace tovalin {

using enum AudioSourceType;

// Reads through all four source pointers, so each must be set by now. Until this has run the start
// volumes are 0.
void SoundClick::OnStart() {
  std::ranges::transform(_sources, _basicVols.begin(), &AudioSource::volume);
}

void SoundClick::PlaySound(AudioClipType clipType, AudioSourceType sourceType) {
  PlaySound(static_cast<int>(clipType), sourceType);
}

void SoundClick::PlaySound(int clipId, AudioSourceType sourceType) {
  if (sourceType == BGM || sourceType == SFX_Dev) return;
  const auto& clips = sourceType == SFX_Cat ? soundSo.cat_Clips : soundSo.click_Clips;
  if (clipId < 0 || clipId >= std::ssize(clips)) return;
  Source(sourceType)->clip = clips[clipId];
  Source(sourceType)->Play();
}

void SoundClick::SetVolumeX(bool basic, float vol, AudioSourceType sourceType) {
  // Scales the start volume, not the present one, so repeated calls do not add up: 0.8 with `vol`
  // 0.5 gives 0.4 each time.
  Source(sourceType)->volume = _basicVols[static_cast<int>(sourceType)] * (basic ? 1 : vol);
}

void SoundClick::MuteBgm(bool mute) { Source(BGM)->mute = Source(SFX_Dev)->mute = mute; }

void SoundClick::MuteSfx(bool mute) {
  Source(SFX_Cat)->mute = Source(SFX_Click)->mute = mute;
  for (AudioSource* source : showSources) source->mute = mute;
}

}  // namespace tovalin
