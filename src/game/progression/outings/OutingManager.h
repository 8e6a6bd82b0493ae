#pragma once

#include <array>

#include "engine/Component.h"
#include "game/foundation/money/LimitVal.h"

namespace tovalin {

class ADButton;
class CatCtrl;
class ClickEffect;
class GameSaveLoad;
class Label;
class MoneyCalVal;
class OutingWindow;
class SoundClick;
class SpawnBoxClick;
class TotalManager;

// Outings: a cat jumps into the box, stays away for a minute and comes back with a present, which
// waits in the player record until it is collected. Ten minutes away from the game bring one too.
// The presents pay an outing's money each, at most as much as one per facility built, and ten
// times that after an ad.
class OutingManager : public Component {
 public:
  static constexpr int kAdTimes = 10;

  // Sends a cat on the home square to the box.
  void OutingStart(CatCtrl* cat);
  // The cat stands before the box.
  void OutingInTheBox(CatCtrl* cat);
  // The absence, in real time.
  Routine OutingOutOfTheBox(CatCtrl* cat);
  // Brings a cat back in the next frame, empty-pawed.
  Routine OutingOutOfTheBoxReturn(CatCtrl* cat);

  // Works the presents out and shows them. Collecting pays those amounts, for those presents.
  void Open();
  void Close();
  void GetIncome(bool isX2);
  bool CheckOutingIncome() const;
  void InfoShow();

  // Credits an outing for every ten minutes that the player was away.
  void ReturnGetOuting();

  void ChangeText();

  ClickEffect* ce = nullptr;
  GameSaveLoad* gsl = nullptr;
  ADButton* adBtn = nullptr;
  SpawnBoxClick* spawnUI = nullptr;
  MoneyCalVal* moneyCalVal = nullptr;
  TotalManager* tm = nullptr;
  OutingWindow* ow = nullptr;
  SoundClick* sc = nullptr;
  std::array<Label*, 11> texts{};
  Vec2 outingPoint;  // Inside the box.
  Vec2 inPos;        // Before it.

  float outingTime = 60;
  int catCnt = 0;        // Cats away now.
  int finishCatTmp = 0;  // The presents that the window shows.
  LimitVal income;
  LimitVal incomeMax;
  LimitVal incomeX4;  // After the ad.

 private:
  void OnCreate() override;
  void OnStart() override { RefreshBox(); }

  void RefreshBox();
  void BringBack(CatCtrl* cat) const;
  void ShowWhatTheCatsDo();

  REFERENCES(ce, gsl, adBtn, spawnUI, moneyCalVal, tm, ow, sc, texts);
};

}  // namespace tovalin
