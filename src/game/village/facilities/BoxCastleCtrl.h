#pragma once

#include <array>

#include "game/village/facilities/ShowpieceCtrl.h"

namespace tovalin {

// A castle of cardboard with four seats, each reached in its own way.
class BoxCastleCtrl : public ShowpieceCtrl {
 public:
  enum Seat : int {
    kKeep,     // At the end of all of `nextPos`.
    kBastion,  // After its first two waypoints.
    kWindow,   // The cat slips in at `startPos[1]` and turns up here.
    kBox,      // By a jump from `startPos[0]`.
  };

  void CatMovingStart(CatCtrl* cat, int posNum);
  void CatMovingEnd(CatCtrl* cat, int posNum);

  std::array<Vec2, 2> startPos;
  Route nextPos;
  std::array<Vec2, 2> camPos;  // The build show's camera travels from the first to the second.

 private:
  void Arrive(CatCtrl* cat) override;
  void Leave(CatCtrl* cat) override;
  void TakeCamera() override;
  // The camera's travel hands it back by itself.
  void ReturnCamera() override {}

  void CatLayDownStart(CatCtrl* cat);
  void CatLayDownEnd(CatCtrl* cat);
  Routine CatJumpingIn(CatCtrl* cat);
  Routine CatJumpingOut(CatCtrl* cat);
  void CatMovingUp(CatCtrl* cat, int waypoint);
  void CatMovingDown(CatCtrl* cat, int waypoint);

  Vec2 Entrance(int seat) const;
  int WaypointsTo(int seat) const;
};

}  // namespace tovalin
