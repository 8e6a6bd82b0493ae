/*
 * Keeps the gem wallet as two lists of counters and works out the balance from them, the purchases
 * and the player record. Earnings and coupons are saved at once, while a payment only sets
 * `unsaved_` and waits for the end of the frame. Both lists are indexed directly by the values of
 * `GemEarn` and `GemSpend`, so `LoadData` or `Init` has to run before either is used.
 */
#include "game/foundation/money/JweChecker.h"

#include <algorithm>
#include "base/Format.h"
#include "base/cloud/GemLedger.h"
#include "game/foundation/money/MoneyCalVal.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/foundation/save/SaveFile.h"
#include "game/progression/shop/BuyManager.h"
#include "game/progression/shop/ShopManager.h"
#include "platform/Analytics.h"
#include "platform/Platform.h"

namespace tovalin {

const SaveFile<std::vector<int>> JweChecker::earningsFile{"/jc/jcl.bytes", gems::IsSoundEarnings};
const SaveFile<std::vector<int>> JweChecker::spendingsFile{"/jc/jul.bytes", gems::IsSoundSpendings};

void JweChecker::Init() {
  // Starts from the cash in the player record and notes `devCnt` as it is now; the three counts of
  // earnings start at 0.
  jweCheckList = {gsl->data.cash, gsl->data.devCnt, 0, 0, 0};
  jweUsedList.assign(gems::kSpendingKinds, 0);
  SaveData();
}

void JweChecker::LoadData() {
  const bool hasEarnings = earningsFile.Read(jweCheckList, *this);
  const bool hasSpendings = spendingsFile.Read(jweUsedList, *this);
  // The balance needs both ledgers, so if either cannot be read, both start afresh.
  if (!hasEarnings || !hasSpendings) return Init();
  // Shorter lists are filled up with zeros, since the counters are indexed without a check. Longer
  // ones keep their length.
  jweCheckList.resize(std::max<std::size_t>(jweCheckList.size(), gems::kEarningEntries));
  jweUsedList.resize(std::max<std::size_t>(jweUsedList.size(), gems::kSpendingKinds));
}

void JweChecker::SaveData() {
  earningsFile.WriteUnlessEmpty(jweCheckList, *this);
  spendingsFile.WriteUnlessEmpty(jweUsedList, *this);
  unsaved_ = false;
}

void JweChecker::SaveIfChanged() {
  if (unsaved_) SaveData();
}

void JweChecker::OnLateFrame() {
  // Several payments in one frame share this one save.
  if (unsaved_) gsl->SaveGameData();
}

int JweChecker::GetJwe() const {
  return gems::Earned(jweCheckList, bm->GetCashBought(), gsl->data.devCnt);
}

int JweChecker::GetJweUsed() const { return gems::Spent(jweUsedList); }

int JweChecker::GetEarnCashByNum(GemEarn kind) { return gems::PerEarning(static_cast<int>(kind)); }
int JweChecker::GetUseCashByNum(GemSpend kind) { return gems::PerSpending(static_cast<int>(kind)); }

void JweChecker::AddEarn(GemEarn kind) {
  // An amount of 0 marks an unknown kind, which must not reach the index below.
  if (GetEarnCashByNum(kind) == 0) return;
  ++jweCheckList[static_cast<int>(kind)];
  SaveData();
  ShowBalance();
}

void JweChecker::AddJweByCoupon(int jwe) {
  int& start = jweCheckList[gems::kStartingEntry];
  // The change is limited before it is added, so the sum stays between 0 and `kMost` and cannot
  // overflow. With 30 in the entry, -50 becomes -30 and leaves 0.
  start += std::clamp(jwe, -start, gems::kMost - start);
  SaveData();
}

bool JweChecker::UseJwe(GemSpend kind) {
  const int price = GetUseCashByNum(kind);
  // The price of 0 is tested first, or an unknown kind would count as affordable at any balance.
  if (price == 0 || JweNow() < price) return false;
  platform().analytics.LogEvent(Format("Use Cash (num: {0})", static_cast<int>(kind)));
  ++jweUsedList[static_cast<int>(kind)];
  unsaved_ = true;
  ShowBalance();
  return true;
}

void JweChecker::ShowBalance() {
  mcv->SetJwe();
  if (sm->IsShowing()) sm->Open();
}

}  // namespace tovalin
