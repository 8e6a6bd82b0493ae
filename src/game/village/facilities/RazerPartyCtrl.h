#pragma once

#include "game/village/facilities/ShowpieceCtrl.h"

namespace tovalin {

class AudioSource;

// The laser party: a dance floor with music of its own.
class RazerPartyCtrl : public ShowpieceCtrl {
 public:
  void CatMovingStart(CatCtrl* cat, int posNum);
  void CatMovingEnd(CatCtrl* cat, int posNum);

  // Given how far away the camera is. The volume of `bg` grows from nothing at the party to
  // `bgMaxVolume` at `soundDistance`, and is left alone beyond.
  void SoundSettingByDistance(float distance);

  AudioSource* bg = nullptr;
  int soundDistance = 20;
  float bgMaxVolume = 1;  // Taken from `bg` at creation.

 private:
  void OnCreate() override;
  void Arrive(CatCtrl* cat) override;
  void Leave(CatCtrl* cat) override;

  REFERENCES(bg);
};

}  // namespace tovalin
