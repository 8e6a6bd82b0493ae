#include "desktop/sdl/SdlAudio.h"

#include <array>
#include <map>

#include <SDL_mixer.h>

#include "base/Log.h"
#include "base/Vec2.h"
#include "desktop/sdl/Sdl.h"
#include "platform/Assets.h"

namespace tovalin {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 512;
constexpr int kChannels = 16;
// A clip that is cut off fades this quickly, since stopping dead would click.
constexpr int kCutMilliseconds = 60;

int MixerVolume(float volume) {
  return static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME));
}

}  // namespace

struct SdlAudio::Mixer {
  ~Mixer() {
    clips.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  std::optional<int> ChannelOf(VoiceId voice) const {
    const auto found = std::ranges::find(voices, voice);
    if (voice == VoiceId::None || found == voices.end()) return std::nullopt;
    return static_cast<int>(found - voices.begin());
  }

  // What a looping voice plays, so that it can go on when the device is opened again.
  struct Loop {
    Mix_Chunk* chunk = nullptr;
    int volume = 0;
  };

  std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> clips;
  std::array<VoiceId, kChannels> voices{};
  std::array<Loop, kChannels> loops{};
  int voicesStarted = 0;
  bool closed = false;
};

namespace {

bool OpenDevice() {
  if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, /*channels=*/2, kBufferSamples) != 0) {
    WriteLog(LogLevel::Warning, std::string("playing without sound: ") + SDL_GetError());
    return false;
  }
  Mix_AllocateChannels(kChannels);
  return true;
}

}  // namespace

SdlAudio::SdlAudio(const Assets& assets) : assets_(assets) {
  if (OpenDevice()) mixer_ = std::make_unique<Mixer>();
}

SdlAudio::~SdlAudio() = default;

VoiceId SdlAudio::Play(std::string_view clip, float volume, bool loop) {
  if (!mixer_ || mixer_->closed) return VoiceId::None;
  auto& chunk = mixer_->clips[std::string(clip)];
  if (!chunk) {
    const std::optional<std::string> file = assets_.Read(clip);
    if (!file) throw std::runtime_error("missing asset " + std::string(clip));
    chunk.reset(Mix_LoadWAV_RW(StreamOf(*file), /*freesrc=*/1));
    if (!chunk) ThrowSdlError("read " + std::string(clip));
  }
  const int channel = Mix_GroupAvailable(-1);
  if (channel < 0) return VoiceId::None;
  Mix_Volume(channel, MixerVolume(volume));
  Mix_PlayChannel(channel, chunk.get(), loop ? -1 : 0);
  mixer_->loops[channel] = {.chunk = loop ? chunk.get() : nullptr, .volume = MixerVolume(volume)};
  return mixer_->voices[channel] = static_cast<VoiceId>(++mixer_->voicesStarted);
}

void SdlAudio::SetVolume(VoiceId voice, float volume) {
  if (!mixer_) return;
  if (const auto channel = mixer_->ChannelOf(voice)) {
    if (!mixer_->closed) Mix_Volume(*channel, MixerVolume(volume));
    mixer_->loops[*channel].volume = MixerVolume(volume);
  }
}

void SdlAudio::Stop(VoiceId voice) {
  if (!mixer_) return;
  if (const auto channel = mixer_->ChannelOf(voice)) {
    if (!mixer_->closed && Mix_FadeOutChannel(*channel, kCutMilliseconds) == 0)
      Mix_HaltChannel(*channel);
    mixer_->voices[*channel] = VoiceId::None;
    mixer_->loops[*channel] = {};
  }
}

// A paused device still wakes for every buffer, so a game in the background closes it, and its
// loops start again from their beginnings once it is opened again; short clips are let go.
void SdlAudio::SetPaused(bool paused) {
  if (!mixer_ || mixer_->closed == paused) return;
  if (paused) {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    mixer_->closed = true;
    return;
  }
  if (!OpenDevice()) {
    mixer_->voices.fill(VoiceId::None);
    mixer_->loops.fill({});
    return;
  }
  mixer_->closed = false;
  for (int channel = 0; channel < kChannels; ++channel) {
    const Mixer::Loop& loop = mixer_->loops[channel];
    if (loop.chunk) {
      Mix_Volume(channel, loop.volume);
      Mix_PlayChannel(channel, loop.chunk, -1);
    } else {
      mixer_->voices[channel] = VoiceId::None;
    }
  }
}

}  // namespace tovalin
