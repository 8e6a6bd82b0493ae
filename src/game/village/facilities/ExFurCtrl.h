#pragma once

#include <vector>

#include "engine/draw/Picture.h"
#include "game/village/facilities/CtrlParent.h"

namespace tovalin {

class Particles;

// The grooming parlour. There is one groomer and one cloud of hair for all the seats: every stay
// starts them and every leave stops them.
class ExFurCtrl : public CtrlParent {
 public:
  ExFurCtrl();

  // Gives the flying hair the colour of a kind of cat.
  void CatFurChange(int catCode);

  Particles* hairEffect = nullptr;
  Animator* furCat = nullptr;         // The groomer, who works while "Brush" is set.
  Vec2 outPos;                        // Where a groomed cat jumps down to.
  std::vector<Picture> furMaterial;   // Hair by kind; at least three.
  std::vector<Picture> furMaterial2;  // Hair of the special cats, from kind -1 down.

 private:
  void Admitted(CatCtrl* cat) override;
  Routine CatOUT(CatCtrl* cat) override;
  Routine FurCatActStartDelay();

  REFERENCES(hairEffect, furCat);
};

}  // namespace tovalin
