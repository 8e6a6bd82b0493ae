#pragma once

#include "game/village/facilities/ShowpieceCtrl.h"

namespace tovalin {

// One cat at a time climbs the stairs to look through the telescope.
class ObservatoryCtrl : public ShowpieceCtrl {
 public:
  void CatMovingStart(CatCtrl* cat, int posNum);
  void CatMovingEnd(CatCtrl* cat, int posNum);

  Route nextPos;                  // From the end of `route` up to the seat.
  Animator* telescope = nullptr;  // "Telescope" while in use, else "TelescopeIdle".

 private:
  void Admitted(CatCtrl* cat) override;
  void Arrive(CatCtrl* cat) override;
  void Leave(CatCtrl* cat) override;

  void CatMovingUp(CatCtrl* cat, int waypoint);
  void CatMovingDown(CatCtrl* cat, int waypoint);

  REFERENCES(telescope);
};

}  // namespace tovalin
