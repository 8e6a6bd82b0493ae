/*
 * Creates the object "sound" with four child sources and registers them with `SoundClick` by their
 * `AudioSourceType`. The two with a tune of their own loop; the other two are left without a clip.
 */
#include "scenes/Sound.h"

#include "engine/AudioSource.h"
#include "engine/Scene.h"
#include "game/foundation/sound/SoundClick.h"

namespace tovalin {
namespace {

AudioSource& AddSource(Object& parent, std::string name, float volume) {
  auto& source = parent.AddChild(std::move(name)).Add<AudioSource>();
  source.volume = volume;
  return source;
}

// Sets a tune and makes it loop but doesn't start it; `BuildSound` asks for that on the village's
// music alone.
AudioSource& AddMusic(Object& parent, std::string name, std::string tune, float volume) {
  AudioSource& source = AddSource(parent, std::move(name), volume);
  source.clip = std::move(tune);
  source.loop = true;
  return source;
}

}  // namespace

void BuildSound(Scene& scene) {
  using enum AudioSourceType;
  Object& root = scene.world().AddChild("sound");
  auto& sound = scene.Manager<SoundClick>();
  sound.soundSo = {
      .cat_Clips = {"meow-0", "meow-1", "meow-2", "meow-3"},
      .click_Clips = {"open", "close", "camera", "pop-up", "use", "make", "build", "done", "reward",
                      "toggle", "coin", "level-up-0", "level-up-1", "level-up-2"},
  };
  sound.Source(BGM) = &AddMusic(root, "music", "village", 0.5f);
  sound.Source(BGM)->playOnEnable = true;
  sound.Source(SFX_Click) = &AddSource(root, "clicks", 0.7f);
  sound.Source(SFX_Cat) = &AddSource(root, "cats", 0.6f);
  sound.Source(SFX_Dev) = &AddMusic(root, "party", "party", 0.6f);
  // Copies the pointer stored for `SFX_Dev`, so it has to come after that source is registered.
  sound.Source(BGM)->givesWayTo = sound.Source(SFX_Dev);
}

}  // namespace tovalin
