#pragma once

#include "engine/Component.h"

namespace tovalin {

class CatCtrl;
class GameSaveLoad;
class SpawnBoxClick;

// Outings: a cat jumps into the box, stays away for a minute and comes back with a present, which
// waits in the player record until it is collected.
class OutingManager : public Component {
 public:
  // Sends a cat on the home square to the box.
  void OutingStart(CatCtrl* cat);
  // The cat stands before the box.
  void OutingInTheBox(CatCtrl* cat);
  // The absence, in real time.
  Routine OutingOutOfTheBox(CatCtrl* cat);
  // Brings a cat back in the next frame, empty-pawed.
  Routine OutingOutOfTheBoxReturn(CatCtrl* cat);

  // Credits an outing for every ten minutes that the player was away.
  void ReturnGetOuting();
  bool CheckOutingIncome() const;

  // TODO: the outing window, which also refills itself when a cat comes back.
  void Open() {}
  void Close() {}
  void GetIncome(bool /*isX2*/) {}
  void ChangeText() {}

  GameSaveLoad* gsl = nullptr;
  SpawnBoxClick* spawnUI = nullptr;
  Vec2 outingPoint;  // Inside the box.
  Vec2 inPos;        // Before it.

  float outingTime = 60;
  int catCnt = 0;  // Cats away now.

 private:
  void OnStart() override { RefreshBox(); }

  void RefreshBox();
  void BringBack(CatCtrl* cat) const;

  REFERENCES(gsl, spawnUI);
};

}  // namespace tovalin
