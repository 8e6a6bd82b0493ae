#pragma once

#include <optional>
#include <vector>

#include "base/cloud/RewardState.h"
#include "engine/Component.h"

namespace tovalin {

class Button;
class ClickEffect;
class GameDataManager;
class GameSaveLoad;
class MoneyCalVal;
class SoundClick;
class Tutorial;
class ZUVMailRewardDataManager;
class ZUVMailWin;
class ZUVRemoteConfigManager;
class ZUVReviewManager;
class ZUVRewardGetWin;

// The mailbox pays gems once for each milestone: finishing the tutorial, and going to the store to
// write a review. While a reward waits, the mail icon shows with a red mark, and its window offers
// the reward. The amounts are the remote values; the mailbox works only once their first fetch of
// the run has ended, though a milestone reached before that already shows the icon.
//
// A row is clear once its milestone is reached, as the player record tells it (the tutorial ended,
// the player came back from the store), and is taken once. A row that is not taken follows the
// record back, so a cancelled review no longer counts.
class ZUVMailManager : public Component {
 public:
  // Listens to the end of each fetch of the remote values.
  void TurnOnMailManager();
  void Close();
  // Shows the red mark while a reward waits.
  void SetAlert(bool on);
  void ChangeText();

  // The review can still earn its reward: it is in use and neither clear nor taken, and the fourth
  // facility is built.
  bool ShouldShowReviewWindow() const;

  // The milestone of row `rewardCode` is reached.
  void GetResponse(int rewardCode);
  void Open();
  // Pays the waiting reward.
  void GetReward();

  ZUVRemoteConfigManager* rcm = nullptr;
  ZUVMailWin* mailWin = nullptr;
  ZUVRewardGetWin* rgw = nullptr;
  Object* alertImg = nullptr;
  Button* mailIconBtn = nullptr;
  Tutorial* tuto = nullptr;
  ZUVReviewManager* rm = nullptr;
  ZUVMailRewardDataManager* mmrdm = nullptr;
  GameSaveLoad* gsl = nullptr;
  SoundClick* sc = nullptr;
  ClickEffect* ce = nullptr;
  MoneyCalVal* mcv = nullptr;
  GameDataManager* gdm = nullptr;

 private:
  REFERENCES(rcm, mailWin, rgw, alertImg, mailIconBtn, tuto, rm, mmrdm, gsl, sc, ce, mcv, gdm);

  void OnStart() override;

  void CheckCurRewardAtFirst();
  // The first row that is in use, not taken and clear, after each such row has been brought in
  // line with the player record.
  std::optional<int> TryGetCurRewardId();
  void SetWinUI(int id);
  bool CanGetReward(int id) const;
  // A row without an amount: the mailbox turns itself off for the run.
  void ErrorOuccured();
  void ShowAndHideIconBtn(bool shown);
  // The review button shows beside a waiting reward while the review can still be rewarded.
  void TurnReviewBtnOnAtFirst();
  void HideWindow();

  const RewardState* Row(int id) const;

  bool isInit_ = false;
  bool isWaitingByGettingReward_ = false;
  std::vector<RewardState>* rewardStatList_ = nullptr;
};

}  // namespace tovalin
