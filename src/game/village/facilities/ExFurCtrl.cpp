/*
 * Ties the groomer and the flying hair to the stay by replacing CatOUT. The hair's picture is
 * chosen on admission, ahead of the stay that plays it. Release is split into its two halves to
 * leave time for the jump down.
 */
#include "game/village/facilities/ExFurCtrl.h"

#include "engine/draw/Particles.h"
#include "engine/motion/Animator.h"
#include "game/coats/CatKind.h"
#include "game/village/cats/CatCtrl.h"

namespace tovalin {
namespace {

constexpr float kStay = 20;
constexpr float kBrushDelay = 1;
constexpr float kJumpDownTime = 1;

constexpr int kUsualHair = 2;
constexpr int kUsualSpecialHair = 0;

Picture HairOf(const std::vector<Picture>& hairs, int index, int fallback) {
  // In a list of five, index 7 takes the fallback, which must itself lie within the list.
  return hairs[index < std::ssize(hairs) ? index : fallback];
}

}  // namespace

ExFurCtrl::ExFurCtrl() : CtrlParent(kStay) {}

void ExFurCtrl::CatFurChange(int catCode) {
  hairEffect->style.pictures = {
      catCode >= 0 ? HairOf(furMaterial, catCode, kUsualHair)
                   : HairOf(furMaterial2, SpecialIndex(catCode), kUsualSpecialHair)};
}

void ExFurCtrl::Admitted(CatCtrl* cat) {
  cat->outPos = outPos;
  CatFurChange(cat->catCode);
}

Routine ExFurCtrl::CatOUT(CatCtrl* cat) {
  hairEffect->Play();
  StartRoutine(FurCatActStartDelay());
  co_await RealTime(kStay);
  hairEffect->Stop();
  furCat->SetBool("Brush", false);
  cat->toDoNum = OutCode();
  // The seat is free from here on, so another cat can be admitted while this one is still jumping
  // down.
  Vacate(cat);
  co_await RealTime(kJumpDownTime);
  SendOut(cat);
}

Routine ExFurCtrl::FurCatActStartDelay() {
  co_await GameTime(kBrushDelay);
  furCat->SetBool("Brush", true);
}

}  // namespace tovalin
