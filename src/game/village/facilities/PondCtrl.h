#pragma once

#include "game/village/facilities/ShowpieceCtrl.h"

namespace tovalin {

// Cats watch the fish from a row of seats. They come and go by the last one, past whoever sits on
// the way, and seat 0 lies a jump beyond seat 1.
class PondCtrl : public ShowpieceCtrl {
 public:
  void CatMovingStart(CatCtrl* cat, int posNum);
  void CatMovingEnd(CatCtrl* cat, int posNum);

 private:
  void Arrive(CatCtrl* cat) override;
  void Leave(CatCtrl* cat) override;

  void CatMovingUp(CatCtrl* cat, int place);
  void CatMovingDown(CatCtrl* cat, int place);
  void SitDown(CatCtrl* cat);
  int LastSeat() const { return static_cast<int>(posList.size()) - 1; }
};

}  // namespace tovalin
