/*
 * Holds the player's upgrade state for each facility and answers what an upgrade or a building
 * costs, earns and requires. LoadData reads the balance tables first, then the save, and rebuilds
 * the saved rows from the tables when these have grown or the data is outdated. Each row carries
 * its current price and base income with all steps multiplied in, so SkillLevelUp applies one more
 * factor and a rebuild replays them all. Bonuses from skills, toys, decorations and packages are
 * multiplied in on reading and are not stored in the rows.
 */
#include "game/village/development/DevDataManager.h"

#include <algorithm>
#include "base/cloud/GemLedger.h"
#include "game/foundation/money/Money.h"
#include "game/foundation/money/MoneyCalVal.h"
#include "game/foundation/save/BalanceTables.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/foundation/save/SaveFile.h"
#include "game/foundation/save/TestCheck.h"
#include "game/progression/shop/PackageManager.h"
#include "game/progression/skills/SkillDataManager.h"
#include "game/progression/toys/ToyDecoDataManager.h"
#include "game/village/facilities/FacilityIndex.h"
#include "platform/Platform.h"

namespace tovalin {
namespace {

constexpr Decimal kCostPerLevel = 1.2_dec;
constexpr Decimal kIncomePerLevel = 1.1_dec;
constexpr int kLevelsPerGrade = 30;
constexpr int kFirstGradeUpLevel = 15;  // At the first facility, so that the tutorial reaches it.
constexpr int kMostStars = 3;
constexpr int kNoLimit = -1;
constexpr int kLevelBeyondAnyTable = 100'000;

// Levels start at 1, and level - 1 serves as a step number and as a loop count elsewhere. The
// lower bound keeps that from going negative, the upper one keeps the replay in Refit short.
bool IsSound(const SkillDataList& row) {
  const auto isLevel = [](int level) { return level >= 1 && level < kLevelBeyondAnyTable; };
  const auto isAmount = [](LimitVal amount) { return amount.a <= LimitVal::kMaxUnit; };
  return std::ranges::all_of(row.curLevelList, isLevel) &&
         row.curLevelList[DevTrack::Stars] <= kMostStars &&
         std::ranges::all_of(
             std::array{row.skillNeedMoneyStart, row.SkillNeedMoneyNow, row.devMakeMoneyNow},
             isAmount);
}

}  // namespace

// The check covers the whole list, so one unsound row fails all of it. When Read fails, LoadData
// starts over from the table.
const SaveFile<std::vector<SkillDataList>> DevDataManager::file{
    "/dd/ddm.bytes", [](const auto& rows) { return std::ranges::all_of(rows, IsSound); }};

void DevDataManager::LoadData() {
  // Emptied so that UpdateDataInit loads the tables again; it returns early while this list has
  // rows.
  skillDataListUpdate.clear();
  UpdateDataInit();
  if (file.Read(skillDataList, *this)) {
    // A save with fewer rows than the table lacks the newer facilities: with 10 saved and 12 in
    // the table, the rows are rebuilt whatever IsDataOutdated says.
    UpdateData(/*update=*/skillDataList.size() < skillDataListUpdate.size());
  } else {
    skillDataList = skillDataListUpdate;
    SaveData();
  }
}

// A write that reports failure leaves unsaved_ set, so the next SaveIfChanged tries again.
void DevDataManager::SaveData() { unsaved_ = !file.WriteUnlessEmpty(skillDataList, *this); }

void DevDataManager::SaveIfChanged() {
  if (unsaved_) SaveData();
}

void DevDataManager::UpdateDataInit() {
  if (!skillDataListUpdate.empty()) return;
  skillDataListUpdate = tables::kFacilities.LoadOrRebuild(platform(), tc->isTest);
  percentList = tables::kFacilityFactors.LoadOrRebuild(platform(), tc->isTest);
}

void DevDataManager::UpdateData(bool update) {
  UpdateDataInit();
  if (!update && !gsl->IsDataOutdated()) return;
  // Grows the list but never shrinks it; saved rows beyond the table are kept, and the loop below
  // does not touch them.
  skillDataList.resize(std::max(skillDataList.size(), skillDataListUpdate.size()));
  for (int devNum = 0; devNum < std::ssize(skillDataListUpdate); ++devNum) Refit(devNum);
  unsaved_ = true;
  // Refit has replaced every income by the table's, and with it the factors that cats had
  // multiplied in. This call therefore has to come after the loop, and the total income after
  // both.
  mcv->UpdateDdmByAddingCat();
  money->SetSecMoney();
}

// Starts the row again from the table and replays the player's levels on it.
void DevDataManager::Refit(int devNum) {
  const SkillDataList::Levels levels = skillDataList[devNum].curLevelList;
  skillDataList[devNum] = skillDataListUpdate[devNum];
  skillDataList[devNum].curLevelList = levels;
  for (int track = 0; track < DevTrack::kCount; ++track) {
    // Level 1 is the table's own state, so level 4 replays three steps, numbered 0 to 2.
    const int steps = levels[track] - 1;
    if (track != DevTrack::Level && steps > std::ssize(Factors(devNum, track))) continue;
    for (int step = 0; step < steps; ++step) SkillLevelUpWithUpdate(devNum, track, step);
  }
}

// Applies the effect of a track's step number `level`, counted from 0.
void DevDataManager::SkillLevelUpWithUpdate(int devNum, int skillNum, int level) {
  SkillDataList& row = skillDataList[devNum];
  if (skillNum == DevTrack::Level) {
    // A level raises price and income together: from 100 and 10, two levels lead to 144 and 12.1.
    // The other tracks change the income alone.
    row.SkillNeedMoneyNow = row.SkillNeedMoneyNow.Times(kCostPerLevel);
    row.devMakeMoneyNow = row.devMakeMoneyNow.Times(kIncomePerLevel);
  } else {
    row.devMakeMoneyNow = row.devMakeMoneyNow.Times(Decimal(Factor(devNum, skillNum, level)));
  }
}

void DevDataManager::SkillLevelUp(int devNum, int skillNum) {
  // The level goes up while the step comes from its old value: a raise from 1 to 2 stores 2 and
  // applies step 0.
  const int step = skillDataList[devNum].curLevelList[skillNum]++ - 1;
  SkillLevelUpWithUpdate(devNum, skillNum, step);
  if (skillNum == DevTrack::Level) {
    ++levelUpCnt;
    // A level just marks the data as changed and leaves the write to SaveIfChanged, whereas a
    // grade or a star is written at once.
    unsaved_ = true;
  } else {
    SaveData();
  }
  money->SetSecMoney();
}

// Meant for grades and stars; any track but Grade gets the stars' list. The reference points into
// percentList, so it must not be kept across a reload of the tables.
const std::vector<float>& DevDataManager::Factors(int devNum, int skillNum) const {
  return skillNum == DevTrack::Grade ? percentList[devNum].percent1 : percentList[devNum].percent2;
}

// Steps beyond the table repeat its last factor.
float DevDataManager::Factor(int devNum, int skillNum, std::size_t step) const {
  const std::vector<float>& factors = Factors(devNum, skillNum);
  // An empty list is tested first, because its size minus 1 would wrap around. The factor 1 then
  // leaves the income as it is.
  return factors.empty() ? 1 : factors[std::min(step, factors.size() - 1)];
}

float DevDataManager::GetPercent(int devNum) const {
  // The factor of the next grade, not of the last one: at grade 1 this is step 0, the same that
  // SkillLevelUp would apply.
  return Factor(devNum, DevTrack::Grade, GetSkillCurLevel(devNum, DevTrack::Grade) - 1);
}

float DevDataManager::GetPercent2(int devNum) const {
  return Factor(devNum, DevTrack::Stars, GetSkillCurLevel(devNum, DevTrack::Stars) - 1);
}

int DevDataManager::GetSkillCurLevel(int devNum, int skillNum) const {
  return skillDataList[devNum].curLevelList[skillNum];
}

bool DevDataManager::DevSkillMaxLevelCheck(int devNum, int skillNum) const {
  return GetSkillCurLevel(devNum, skillNum) >= skillDataList[devNum].maxLevelList[skillNum];
}

// Gives the level that the previous track must have reached. The pool's first grade asks for level
// 15, other facilities' for 30, and grade 2 asks for 60 everywhere. For stars the row's own list
// decides: with the limits 3 and 5, the first raise needs grade 3. A track without a requirement,
// or stars past the end of the list, give kNoLimit.
int DevDataManager::GetSkillLimitLevel(int devNum, int skillNum) const {
  const SkillDataList& row = skillDataList[devNum];
  const int grade = row.curLevelList[DevTrack::Grade];
  const int stars = row.curLevelList[DevTrack::Stars];
  if (skillNum == DevTrack::Grade) {
    return devNum == facility::kPool && grade == 1 ? kFirstGradeUpLevel : kLevelsPerGrade * grade;
  }
  if (skillNum == DevTrack::Stars && stars <= std::ssize(row.decoLevelUpLimit)) {
    return row.decoLevelUpLimit[stars - 1];
  }
  return kNoLimit;
}

// Each track is gated by the one before it.
bool DevDataManager::GetSkillLimitLevelCheck(int devNum, int skillNum) const {
  const int limit = GetSkillLimitLevel(devNum, skillNum);
  // For Level the limit is kNoLimit, so the test ends before `skillNum - 1` is used as an index.
  return limit != kNoLimit && GetSkillCurLevel(devNum, skillNum - 1) >= limit;
}

bool DevDataManager::GetSkillClickable(int devNum, int skillNum) const {
  // Money decides for a level, the previous track for a grade or a star. Neither can pass the
  // track's maximum.
  const bool isOpen = skillNum == DevTrack::Level ? money->CanAfford(GetDevNeedMoney(devNum))
                                                  : GetSkillLimitLevelCheck(devNum, skillNum);
  return isOpen && !DevSkillMaxLevelCheck(devNum, skillNum);
}

LimitVal DevDataManager::GetDevNeedMoney(int devNum) const {
  const LimitVal cost = skillDataList[devNum].SkillNeedMoneyNow;
  if (sdm->GetSkillLevel(SkillId::LevelUpCost) <= 0) return cost;
  // The discount is applied to a copy, so the stored price stays the base for the next level. With
  // a skill value of 0.9, a price of 200 is charged as 180.
  return cost.Times(Decimal(sdm->GetValueBySkill(SkillId::LevelUpCost)));
}

LimitVal DevDataManager::GetDevMakeMoney(int devNum, bool /*forCatMoney*/,
                                         bool forDevSecMoney) const {
  // The factors multiply each other before they meet the stored income. With a skill of 1.2, toys
  // of 1.5 and 1, a decoration of 2 and a package of 1, an income of 100 becomes 360; without
  // forDevSecMoney it is 120. The unnamed parameter has no effect.
  Decimal factor(sdm->GetValueBySkill(SkillId::FacilityIncome));
  if (forDevSecMoney) {
    factor = factor * Decimal(tddm->GetToyPercent(ToyId::Income1)) *
             Decimal(tddm->GetToyPercent(ToyId::Income2)) * Decimal(tddm->GetDecoPercent(devNum)) *
             pm->GetPackageEffectForDevMoney();
  }
  return skillDataList[devNum].devMakeMoneyNow.Times(factor);
}

void DevDataManager::ChangeMakeValueByAddingCat(const Decimal& times) {
  // Covers the facilities that are not built yet as well, so they already include the cats' factor
  // when they open. catEffectCnt counts how many such factors a row has taken.
  for (SkillDataList& row : skillDataList) {
    ++row.catEffectCnt;
    row.devMakeMoneyNow = row.devMakeMoneyNow.Times(times);
  }
  SaveData();
}

bool DevDataManager::GetDevBuildClickable(int num) const {
  // The range tests come first, so the price is looked up just for an unbuilt facility within the
  // list. With devCnt 3 and 10 rows, that means 4 to 9.
  return num > gsl->data.devCnt && num < GetSkillDataListCount() &&
         money->CanAfford(GetDevBuildMoney(num));
}

int DevDataManager::GetBuildGem(int devNum) { return gems::ForBuilding(devNum); }

}  // namespace tovalin
