#pragma once

#include <vector>
#include "base/cloud/RewardState.h"
#include "game/foundation/save/DataManager.h"

namespace tovalin {

class GameSaveLoad;

// The state of the mailbox's rows, loaded when it is first asked for.
class ZUVMailRewardDataManager : public DataManager {
 public:
  void LoadData();
  void SaveData();

  std::vector<RewardState>& RewardStatList();
  // An empty list changes nothing.
  void SetRewardStatList(std::vector<RewardState> rows);

  GameSaveLoad* gsl = nullptr;

 private:
  REFERENCES(gsl);

  std::vector<RewardState> rewardStatList_;
};

}  // namespace tovalin
