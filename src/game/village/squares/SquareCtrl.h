#pragma once

#include <vector>

#include "engine/Component.h"
#include "game/village/squares/Route.h"

namespace tovalin {

class AroundBound;
class CatCtrl;
class TotalManager;
class Toy;

// One square of the village: its toys, its wander area and the roads to its neighbours.
class SquareCtrl : public Component {
 public:
  static constexpr int kToySlots = 6;

  // The road up to the next square, or down to the previous one.
  RouteView GetRoute(bool needNextRoute) const { return needNextRoute ? nextRoute : prevRoute; }

  bool CheckAbleToAddCat() const { return catCnt < maxCnt; }

  // Sends the cat to a free toy. The search runs from a random slot to the last, so it may miss
  // one.
  bool SetToyPlayable(CatCtrl* cat);
  // For developers: sends the cat to this slot's toy if it is free.
  bool SetToyPlayable(CatCtrl* cat, int toyNum, bool isTest);

  // Whether a point lies clear of every toy's play area.
  bool ToyPosOutCheck(Vec2 pos) const;

  TotalManager* tm = nullptr;
  std::vector<Toy*> toyList;  // A hidden toy is not offered.
  int maxCnt = 20;
  int catCnt = 0;
  int squareNum = kHomeSquare;
  AroundBound* aroundBound = nullptr;
  Route nextRoute;
  Route prevRoute;

 private:
  void SendToPlay(CatCtrl* cat, Toy* toy);

  REFERENCES(tm, aroundBound);
};

}  // namespace tovalin
