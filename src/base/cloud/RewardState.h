#pragma once

#include "base/Fields.h"

namespace tovalin {

// The mailbox's rewards, as they index its rows.
struct MailReward {
  enum : int { Tutorial, Review };
};

// One row of the mailbox.
struct RewardState {
  int rewardId = -1;
  bool isClear = false;  // The milestone is reached.
  bool gotReward = false;
  bool isWorking = false;  // The row is in use.
  int waitId = -1;
  int gemGot = 0;

  FIELDS(rewardId, isClear, gotReward, isWorking, waitId, gemGot)
};

}  // namespace tovalin
