#pragma once

#include "game/village/facilities/CtrlParent.h"

namespace tovalin {

class GameSaveLoad;

// The pool. Cats jump in and soak; afterwards they swim to the edge and jump out one by one.
class PoolCtrl : public CtrlParent {
 public:
  PoolCtrl();

  GameSaveLoad* gsl = nullptr;
  Vec2 outPos;  // In the water: where a leaving cat swims to.
  Vec2 inPos;   // On the edge: where it lands.

 private:
  float Stay() const override;
  void Admitted(CatCtrl* cat) override;
  void Leave(CatCtrl* cat) override;
  Routine PoolOut(CatCtrl* cat, int posNum);

  REFERENCES(gsl);
};

}  // namespace tovalin
