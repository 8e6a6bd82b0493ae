/*
 * Keeps the mailbox's rows in memory, filled on first use from the save file or, failing that,
 * from the built-in table. An empty list stands for "not loaded yet", which is why empty lists are
 * neither written nor accepted.
 */
#include "game/online/mail/ZUVMailRewardDataManager.h"

#include "game/foundation/save/BalanceTables.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/foundation/save/SaveFile.h"
#include "platform/Platform.h"

namespace tovalin {
namespace {

constexpr SaveFile<std::vector<RewardState>> kFile{"/mr/mrdm.bytes",
                                                   [](const auto& rows) { return !rows.empty(); }};

}  // namespace

void ZUVMailRewardDataManager::LoadData() {
  if (!rewardStatList_.empty() || kFile.Read(rewardStatList_, *this)) return;
  rewardStatList_ = tables::kMailRewards.Load(platform());
  // A fresh table knows of no review, so the player's flag is cleared with it; left set, it would
  // make the review row clear at the mailbox's next check. The call to at() throws if the table
  // has no review row.
  const RewardState& review = rewardStatList_.at(MailReward::Review);
  if (!review.gotReward && !review.isClear) gsl->data.reviewed = false;
}

void ZUVMailRewardDataManager::SaveData() { kFile.WriteUnlessEmpty(rewardStatList_, *this); }

std::vector<RewardState>& ZUVMailRewardDataManager::RewardStatList() {
  LoadData();
  return rewardStatList_;
}

// Assigns into the same vector, so the mailbox's pointer to the list stays good, but references to
// single rows do not.
void ZUVMailRewardDataManager::SetRewardStatList(std::vector<RewardState> rows) {
  if (!rows.empty()) rewardStatList_ = std::move(rows);
}

}  // namespace tovalin
