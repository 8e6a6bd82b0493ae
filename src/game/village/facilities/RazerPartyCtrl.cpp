/*
 * Sends a cat straight to its place, where it dances until `Leave` releases it, and scales the
 * party's music by the camera's distance.
 */
#include "game/village/facilities/RazerPartyCtrl.h"

#include <cmath>

#include "engine/AudioSource.h"
#include "game/village/cats/CatCtrl.h"
#include "game/village/facilities/CatSteps.h"

namespace tovalin {

void RazerPartyCtrl::OnCreate() {
  ShowpieceCtrl::OnCreate();
  // Read before any scaling, because `SoundSettingByDistance` overwrites the volume and needs the
  // full value to work from.
  bgMaxVolume = bg->volume;
}

void RazerPartyCtrl::Arrive(CatCtrl* cat) { CatMovingStart(cat, cat->posNum); }

void RazerPartyCtrl::CatMovingStart(CatCtrl* cat, int posNum) {
  cat->speed = kIndoorSpeed;
  cat->isSatisfied = true;
  HeadFor(cat, posList[posNum], [this, cat] {
    cat->SetAnim(Track::Body, "Dance_Act", Loop::Yes);
    Settle(cat);
  });
}

void RazerPartyCtrl::Leave(CatCtrl* cat) { CatMovingEnd(cat, cat->posNum); }

void RazerPartyCtrl::CatMovingEnd(CatCtrl* cat, int /*posNum*/) {
  cat->speed = kIndoorSpeed;
  cat->isSatisfied = false;
  PlayWalk(cat);
  Release(cat);
}

void RazerPartyCtrl::SoundSettingByDistance(float distance) {
  const float share = std::abs(distance) / static_cast<float>(soundDistance);
  // With the default `soundDistance` of 20, a distance of 5 or -5 gives a quarter of
  // `bgMaxVolume`. Past 20 the last volume set stays.
  if (share <= 1) bg->volume = share * bgMaxVolume;
}

}  // namespace tovalin
