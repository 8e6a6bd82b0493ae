/*
 * Declares the packed balance tables, one object each for the whole program, and a single call
 * that rebuilds them all. The element type given here is what the table's converter has to
 * produce.
 */
#pragma once

#include <vector>

#include "base/cloud/RewardState.h"
#include "game/foundation/money/LimitVal.h"
#include "game/foundation/save/PackedTable.h"
#include "game/progression/collection/CollectDataList.h"
#include "game/progression/missions/MissionDataManager.h"
#include "game/progression/stickers/StickerBuyDataManager.h"
#include "game/village/cats/SpecialCatDataManager.h"
#include "game/village/development/SkillDataList.h"

// The tables that set the game's pace. Their sources are the sheets below assets/Resources/.
namespace tovalin::tables {

extern const PackedTable<std::vector<LimitVal>> kCatPrices;
extern const PackedTable<std::vector<SkillDataList>> kFacilities;
// The outer index is the facility number.
extern const PackedTable<std::vector<PercentData2>> kFacilityFactors;
extern const PackedTable<std::vector<SpecialCatData>> kSpecialCats;
extern const PackedTable<std::vector<CollectData>> kCollection;
extern const PackedTable<std::vector<MissionData>> kMissions;
// Runs parallel to `kStartCounts`: entry 3 of one belongs with entry 3 of the other.
extern const PackedTable<std::vector<MissionCode>> kCountedCodes;
extern const PackedTable<std::vector<int>> kStartCounts;
extern const PackedTable<std::vector<StickerData>> kStickers;
extern const PackedTable<std::vector<RewardState>> kMailRewards;

// Rebuilds in the order of the argument list. A new table must be added to that list too, or it is
// left out without any error.
void RebuildAll(const auto& host) {
  [&](const auto&... table) {
    (table.Rebuild(host), ...);
  }(kCatPrices, kFacilities, kFacilityFactors, kSpecialCats, kCollection, kMissions, kCountedCodes,
    kStartCounts, kStickers, kMailRewards);
}

}  // namespace tovalin::tables
