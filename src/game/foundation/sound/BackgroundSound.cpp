/*
 * Moves the audio source's volume in small timed steps, with one routine serving both directions
 * as `flag` says. `PlayBG` either fades in at once or fades out and schedules the fade in.
 */
#include "game/foundation/sound/BackgroundSound.h"

#include "engine/AudioSource.h"
#include "engine/Object.h"

namespace tovalin {
namespace {

constexpr float kStartVolume = 0.5f;
constexpr float kFadeInSteps = 1000;
constexpr float kFadeOutStep = 0.015f;  // From full volume to none within the pause that follows.
constexpr double kPauseBetweenTracks = 1.3;

}  // namespace

void BackgroundSound::OnCreate() {
  source = object().Get<AudioSource>();
  source->volume = kStartVolume;
}

void BackgroundSound::PlayBG(int number) {
  bgNum = number;
  // Drops a fade in still pending from an earlier request, which would otherwise restart the music
  // a second time.
  CancelDelayedCalls();
  if (source->clip.empty() || source->volume <= 0) {
    FadeIn();
  } else {
    StartFade(Fade::Out);
    After(kPauseBetweenTracks, [this] { FadeIn(); });
  }
}

Routine BackgroundSound::SetVolume() {
  while (flag == Fade::In ? source->volume < volumeSet : source->volume > 0) {
    isPlayingBool = true;
    // With `volumeSet` at 0.5 a step in adds 0.0005, while a step out takes 0.015.
    source->volume += flag == Fade::In ? volumeSet / kFadeInSteps : -kFadeOutStep;
    co_await delay_;
  }
  isPlayingBool = false;
}

void BackgroundSound::SetVolumeWithNum(float volume) {
  source->volume = volume;
  isPlayingBool = false;
}

void BackgroundSound::FadeIn() {
  source->volume = 0;
  source->Play();
  StartFade(Fade::In);
}

void BackgroundSound::StartFade(Fade direction) {
  flag = direction;
  // The routines share `flag`, so an earlier one left running would add its steps to the new
  // one's.
  co_.Stop();
  co_ = StartRoutine(SetVolume());
}

}  // namespace tovalin
