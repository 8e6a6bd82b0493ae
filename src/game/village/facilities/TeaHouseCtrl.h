#pragma once

#include <vector>

#include "game/village/facilities/ShowpieceCtrl.h"

namespace tovalin {

class Particles;

// Tea for two. Seat 0 lies straight ahead of the route's end; seat 1 is round the table.
class TeaHouseCtrl : public ShowpieceCtrl {
 public:
  void CatSmellStart(CatCtrl* cat, int posNum);
  void CatSmellEnd(CatCtrl* cat, int posNum);

  // By seat, and only there while it has a guest.
  std::vector<Object*> teaCupList;
  std::vector<Particles*> heartList;
  Vec2 nextPos;  // In front of seat 1.

 private:
  void Arrive(CatCtrl* cat) override;
  void Leave(CatCtrl* cat) override;

  REFERENCES(teaCupList, heartList);
};

}  // namespace tovalin
