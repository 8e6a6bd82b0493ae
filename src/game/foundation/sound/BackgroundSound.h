#pragma once

#include "engine/Component.h"

namespace tovalin {

class AudioSource;

// Fades the music of its object's audio source in. Asked to while the music is audible, it fades
// that out first and then begins it again.
class BackgroundSound : public Component {
 public:
  enum class Fade { In = 1, Out = -1 };

  void PlayBG(int number);
  Routine SetVolume();
  void SetVolumeWithNum() { SetVolumeWithNum(volumeSet); }
  void SetVolumeWithNum(float volume);

  AudioSource* source = nullptr;
  float volumeSet = 0.5f;  // Where a fade in ends.
  Fade flag = Fade::In;
  int bgNum = 0;               // The track last asked for. There is only the one.
  bool isPlayingBool = false;  // A fade is under way.

 private:
  void OnCreate() override;

  void StartFade(Fade direction);
  void FadeIn();

  RoutineHandle co_;
  Wait delay_ = GameTime(0.01);
};

}  // namespace tovalin
