#include "game/foundation/money/JweChecker.h"

#include <algorithm>
#include <array>
#include "base/Format.h"
#include "game/foundation/money/MoneyCalVal.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/foundation/save/SaveFile.h"
#include "game/progression/shop/BuyManager.h"
#include "game/progression/shop/ShopManager.h"
#include "game/village/development/DevDataManager.h"
#include "game/village/facilities/FacilityIndex.h"
#include "platform/Analytics.h"
#include "platform/Platform.h"

namespace tovalin {
namespace {

// The first two entries of the earnings are no counts.
constexpr int kStartingGems = 0;
constexpr int kLastUnpaidFacility = 1;

constexpr std::array kEarnings{0, 0, 30, 40, 10};
constexpr std::array kPrices{35, 300, 200, 150, 100, 180};

// Far beyond any game, and low enough for no sum to overflow.
constexpr int kMostGems = 500'000'000;
constexpr int kMostCounted = 1'000'000;

constexpr SaveFile<std::vector<int>> kEarningsFile{"/jc/jcl.bytes", JweChecker::IsSoundEarnings};
constexpr SaveFile<std::vector<int>> kSpendingsFile{"/jc/jul.bytes", JweChecker::IsSoundSpendings};

bool IsCount(int count) { return count >= 0 && count <= kMostCounted; }

int Lookup(const auto& table, auto kind) {
  const auto entry = static_cast<std::size_t>(kind);
  return entry < table.size() ? table[entry] : 0;
}

// An entry that a ledger lacks counts as none.
int Worth(const auto& amounts, const std::vector<int>& counts) {
  int sum = 0;
  for (std::size_t i = 0; i < amounts.size(); ++i) sum += amounts[i] * Lookup(counts, i);
  return sum;
}

int Earned(const std::vector<int>& earnings, int bought, int devCnt) {
  int gems = Lookup(earnings, kStartingGems) + Worth(kEarnings, earnings) + bought;
  for (int devNum = Lookup(earnings, kLastUnpaidFacility) + 1; devNum <= devCnt; ++devNum) {
    gems += DevDataManager::GetBuildGem(devNum);
  }
  return gems;
}

}  // namespace

bool JweChecker::IsSoundEarnings(const std::vector<int>& ledger) {
  const int start = Lookup(ledger, kStartingGems);
  const int facility = Lookup(ledger, kLastUnpaidFacility);
  const auto counts =
      ledger.begin() + std::min<std::size_t>(ledger.size(), kLastUnpaidFacility + 1);
  return start >= 0 && start <= kMostGems && facility >= -1 && facility < facility::kCount &&
         std::all_of(counts, ledger.end(), IsCount);
}

bool JweChecker::IsSoundSpendings(const std::vector<int>& ledger) {
  return std::ranges::all_of(ledger, IsCount);
}

void JweChecker::Init() {
  jweCheckList = {gsl->data.cash, gsl->data.devCnt, 0, 0, 0};
  jweUsedList.assign(kPrices.size(), 0);
  SaveData();
}

void JweChecker::LoadData() {
  const bool hasEarnings = kEarningsFile.Read(jweCheckList, Setting());
  const bool hasSpendings = kSpendingsFile.Read(jweUsedList, Setting());
  if (!hasEarnings || !hasSpendings) return Init();
  jweCheckList.resize(std::max(jweCheckList.size(), kEarnings.size()));
  jweUsedList.resize(std::max(jweUsedList.size(), kPrices.size()));
}

void JweChecker::SaveData() {
  kEarningsFile.WriteUnlessEmpty(jweCheckList, Setting());
  kSpendingsFile.WriteUnlessEmpty(jweUsedList, Setting());
  unsaved_ = false;
}

void JweChecker::SaveIfChanged() {
  if (unsaved_) SaveData();
}

void JweChecker::OnLateFrame() {
  if (unsaved_) gsl->SaveGameData();
}

int JweChecker::GetJwe() const {
  return Earned(jweCheckList, bm->GetCashBought(), gsl->data.devCnt);
}

int JweChecker::GetJweUsed() const { return Worth(kPrices, jweUsedList); }

int JweChecker::Balance(const std::vector<int>& earnings, const std::vector<int>& spendings,
                        int bought, int devCnt) {
  return Earned(earnings, bought, devCnt) - Worth(kPrices, spendings);
}
int JweChecker::GetEarnCashByNum(GemEarn kind) { return Lookup(kEarnings, kind); }
int JweChecker::GetUseCashByNum(GemSpend kind) { return Lookup(kPrices, kind); }

void JweChecker::AddEarn(GemEarn kind) {
  if (GetEarnCashByNum(kind) == 0) return;
  ++jweCheckList[static_cast<int>(kind)];
  SaveData();
  ShowBalance();
}

void JweChecker::AddJweByCoupon(int jwe) {
  int& start = jweCheckList[kStartingGems];
  start += std::clamp(jwe, -start, kMostGems - start);
  SaveData();
}

bool JweChecker::UseJwe(GemSpend kind) {
  const int price = GetUseCashByNum(kind);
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
