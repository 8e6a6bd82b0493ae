#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace tovalin {

class AudioSource;

enum class AudioSourceType { BGM = 0, SFX_Click = 1, SFX_Cat = 2, SFX_Dev = 3 };

enum class AudioClipType {
  Click_Open_Window = 0,
  Click_Close_Window = 1,
  Motion_Camera = 2,
  Motion_Pop_Up = 3,
  Motion_Use = 4,
  Motion_Make = 5,
  Motion_Make_Dev = 6,
  Motion_End = 7,
  Effect_Possitive = 8,
  Click_Toggle_Category = 9,
  Item_Money = 10,
  LevelUp_0 = 11,
  LevelUp_1 = 12,
  LevelUp_2 = 13,
};

// The names of the short clips.
struct ZUVSoundSo {
  std::vector<std::string> cat_Clips;
  std::vector<std::string> click_Clips;  // By `AudioClipType`.
};

// Plays the game's short sounds, and mutes them and the music. A new sound cuts off the one that is
// playing on its source; the interface and the cats each have their own, and so overlap.
class SoundClick : public Component {
 public:
  static constexpr int kSourceCount = 4;

  void ClickSound(AudioClipType clipType) { PlaySound(clipType, AudioSourceType::SFX_Click); }
  void CatSound(AudioClipType clipType) { PlaySound(clipType, AudioSourceType::SFX_Cat); }
  void CatSound(int clipId) { PlaySound(clipId, AudioSourceType::SFX_Cat); }

  // Ignores the two sources of music, and a clip that the list does not have.
  void PlaySound(AudioClipType clipType, AudioSourceType sourceType);
  void PlaySound(int clipId, AudioSourceType sourceType);

  // Back to the source's start volume when `basic`, else to `vol` times that.
  void SetVolumeX(bool basic, float vol, AudioSourceType sourceType);

  void MuteBgm(bool mute);
  void MuteSfx(bool mute);

  int GetClipIdByType(AudioClipType /*clipType*/) const { return -1; }

  AudioSource*& Source(AudioSourceType type) { return _sources[static_cast<int>(type)]; }

  ZUVSoundSo soundSo;
  std::vector<AudioSource*> showSources;  // Played by others, and muted with the effects.
  std::array<AudioSource*, kSourceCount> _sources{};
  REFERENCES(_sources);

 private:
  void OnStart() override;

  std::array<float, kSourceCount> _basicVols{};
};

}  // namespace tovalin
