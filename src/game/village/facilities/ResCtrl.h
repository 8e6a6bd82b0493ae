#pragma once

#include <string>
#include <vector>

#include "game/village/facilities/CtrlParent.h"

namespace tovalin {

class Sprite;

// The restaurant: three seats, each with its own way in and out and its own dish.
class ResCtrl : public CtrlParent {
 public:
  ResCtrl();

  // The state of `catAnim` that serves a seat, on the layer of the seat's number.
  static std::string SeatState(int posNum);

  std::vector<Sprite*> foodList;  // By seat.
  Animator* catAnim = nullptr;

  // For seats 0 and 1. The last seat has `route` and `outRoute`.
  Route route1;
  Route route2;
  Route outRoute1;
  Route outRoute2;

 private:
  RouteView RouteIn(int seat) const override;
  RouteView RouteOut(int seat) const override;
  void Arrive(CatCtrl* cat) override;
  void Leave(CatCtrl* cat) override;
  Routine Eat(CatCtrl* cat, int posNum);
  bool IsLast(int seat) const { return seat == std::ssize(posList) - 1; }

  REFERENCES(foodList, catAnim);
};

}  // namespace tovalin
