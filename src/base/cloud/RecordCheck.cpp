/*
 * Decides whether a cloud record may be restored, by testing its fields against fixed bounds, the
 * caller's table limits and the gem ledger. IsRestorable joins the small predicates with &&, so
 * the first failure ends the check and later tests can rely on earlier ones. Nothing in the record
 * is changed or repaired, and the caller learns only yes or no.
 */
#include "base/cloud/RecordCheck.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "base/cloud/Bounds.h"
#include "base/cloud/GemLedger.h"

namespace tovalin {
namespace {

bool InRange(int value, int least, int most) { return value >= least && value <= most; }

bool AllInRange(const std::vector<int>& values, int least, int most) {
  return std::ranges::all_of(values, [=](int value) { return InRange(value, least, most); });
}

bool IsAmount(float mantissa, std::uint32_t unit) {
  // isfinite turns away infinity, which would pass the test for zero or more. The unit is unsigned
  // and so needs no lower bound.
  return std::isfinite(mantissa) && mantissa >= 0 && unit <= bounds::kMaxUnit;
}

// A received facility beyond the table is not read.
bool FitsTable(const std::vector<SkillDataListForDB>& received,
               const std::vector<std::array<int, 3>>& maxLevels) {
  // A record with fewer facilities than the table passes: only those in both lists are compared.
  for (std::size_t devNum = 0; devNum < std::min(received.size(), maxLevels.size()); ++devNum) {
    const auto isReachable = [](int level, int most) { return InRange(level, 1, most); };
    // ranges::equal also fails when the lengths differ, so a facility needs exactly three levels.
    // With highest levels 10, 5 and 5, the levels 1, 5, 3 pass and 0, 5, 3 fail.
    if (!std::ranges::equal(received[devNum].curLevelList, maxLevels[devNum], isReachable)) {
      return false;
    }
  }
  return true;
}

// A coat without part numbers stands for none on offer; any other has one for each slot.
bool IsCoat(const SkinDataForDB& coat, int kind) {
  return IsOrdinaryKind(kind) && std::ssize(coat.skinNum) == bounds::kCoatSlots &&
         std::ranges::all_of(coat.skinNum, IsCoatPart);
}

// Each entry is the kind of its place in the list; its owned coats are of the kind they name.
bool AreCats(const std::vector<CatDataForDB>& kinds) {
  std::ptrdiff_t cats = 0;
  for (int kind = 0; kind < std::ssize(kinds); ++kind) {
    const CatDataForDB& entry = kinds[kind];
    const bool sound = IsOrdinaryKind(kind) &&
                       (entry.catSkinSetted.skinNum.empty() || IsCoat(entry.catSkinSetted, kind)) &&
                       std::ssize(entry.catSkinList) <= kMaxCoatsPerKind &&
                       std::ranges::all_of(entry.catSkinList, [&](const SkinDataForDB& coat) {
                         return IsCoat(coat, entry.catID);
                       });
    if (!sound) return false;
    cats += std::ssize(entry.catSkinList);
  }
  return cats <= bounds::kMaxCats;
}

// No record can have spent more gems than it earned and bought.
bool HasGemsLeft(const GameData& record) {
  int bought = 0;
  for (const int item : record.buyList) bought += gems::OfProduct(item);
  return gems::Earned(record.jweCheckList, bought, record.devCnt) -
             gems::Spent(record.jweUsedList) >=
         0;
}

}  // namespace

bool IsRestorable(const GameData& record, const TableLimits& limits) {
  constexpr int kLargestCount = bounds::kLargestCount;
  // HasGemsLeft comes last because it does sums over lists that IsSoundEarnings and
  // IsSoundSpendings must have accepted first. With a missionCount of 0 the range for curMissionID
  // is 0 to -1, which no id fits, so default limits refuse every record.
  return IsTutorialStep(record.tutoNum) && IsAmount(record.money, record.a) &&
         IsAmount(record.moneySec, record.aSec) &&
         AllInRange({record.devCnt, record.quickNumDev}, -1, bounds::kFacilities - 1) &&
         FitsTable(record.devData, limits.facilityMaxLevels) &&
         InRange(record.catCnt, 0, bounds::kMaxCats) && AreCats(record.catData) &&
         InRange(record.curMissionID, 0, limits.missionCount - 1) &&
         record.missionDevCnt <= kLargestCount &&
         AllInRange(record.collectLevel, 0, kLargestCount) &&
         AllInRange(record.skillDataList, 0, bounds::kMaxSkillLevel) &&
         IsSoundToyParts(record.toyPartsList) && IsSoundToyParts(record.decoPartsList) &&
         IsSoundToyLevels(record.toyLevelList) && IsSoundToyLevels(record.decoLevelList) &&
         gems::IsSoundEarnings(record.jweCheckList) && gems::IsSoundSpendings(record.jweUsedList) &&
         HasGemsLeft(record);
}

}  // namespace tovalin
