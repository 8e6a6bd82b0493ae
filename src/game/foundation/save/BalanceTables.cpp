/*
 * Converts the balance sheets into typed tables and ties each converter to the packed table it
 * fills. Most converters give `Convert` a path and a function that turns one row into one entry,
 * so entries keep the order of the rows. Columns are picked by number from 0, which means that
 * moving a column in a sheet calls for a change here. The definitions at the end pair every
 * converter with its packed file.
 */
#include "game/foundation/save/BalanceTables.h"

#include "base/Format.h"
#include "game/foundation/save/SheetRow.h"
#include "game/village/facilities/FacilityIndex.h"

namespace tovalin {
namespace {

// Two tables read this sheet, the codes from column 0 and the start counts from column 1. Both
// take every row in order, so the same index in each belongs to the same row.
constexpr const char* kCountedCodesSource = "/Resources/DM_Cnt/MissionAgain.csv";

// One entry for each row of a sheet.
auto Convert(const SaveStore& sources, const std::string& path, auto makeEntry) {
  const std::vector<SheetRow> rows = SheetRow::ReadAll(sources, path);
  // `rows[0]` only names the entry type and is never evaluated, so an empty sheet is fine and
  // gives an empty table.
  std::vector<decltype(makeEntry(rows[0]))> table;
  table.reserve(rows.size());
  for (const SheetRow& row : rows) table.push_back(makeEntry(row));
  return table;
}

// A mantissa and the unit beside it, as they stand.
LimitVal Amount(const SheetRow& row, std::size_t column) {
  // The unit is expected in the very next column: column 3 holds a facility's cost and column 4
  // its unit. Nothing is normalized here.
  return {row.Number<float>(column), row.Number<std::uint32_t>(column + 1)};
}

auto ConvertCatPrices(const SaveStore& sources) {
  return Convert(sources, "/Resources/CatNeed.csv",
                 [](const SheetRow& row) { return Amount(row, 0); });
}

auto ConvertFacilities(const SaveStore& sources) {
  return Convert(sources, "/Resources/Patch2.0/DevData_Patch2.0.csv", [](const SheetRow& row) {
    // The starting values and the current ones are filled from the same cells, so a fresh row
    // stands at its starting cost and income.
    const LimitVal cost = Amount(row, 3);
    const LimitVal income = Amount(row, 5);
    return SkillDataList{.maxLevelList = {row.Number(0), row.Number(1), row.Number(2)},
                         .skillNeedMoneyStart = cost,
                         .SkillNeedMoneyNow = cost,
                         .SkillNeedMoneyNowEffect = cost,
                         .devMakeMoneyStart = income,
                         .devMakeMoneyNow = income};
  });
}

auto ConvertFacilityFactors(const SaveStore& sources) {
  // Sized up front, so that the index is the facility number even where a sheet has no rows.
  std::vector<PercentData2> table(facility::kCount);
  for (int devNum = 0; devNum < facility::kCount; ++devNum) {
    const std::string path = Format("/Resources/Patch2.0/PercentData_Patch2.0_{0}.csv", devNum);
    for (const SheetRow& row : SheetRow::ReadAll(sources, path)) {
      table[devNum].percent1.push_back(row.Number<float>(0));
      // A cell without a number counts as 0 and is left out, as are factors of 0 or less.
      // `percent2` can thus be shorter than `percent1`: cells of 2, blank and 3 give it two
      // entries, and its index is then no longer the row number.
      const float starFactor = row.TryNumber<float>(1).value_or(0);
      if (starFactor > 0) table[devNum].percent2.push_back(starFactor);
    }
  }
  return table;
}

auto ConvertSpecialCats(const SaveStore& sources) {
  return Convert(sources, "/Resources/SpCat.csv", [](const SheetRow& row) {
    return SpecialCatData{.id = row.Number(0),
                          .level = row.Number(1),
                          .needCnt = row.Number(2),
                          .needUpId = row.Number(3),
                          .needUpCnt = row.Number(4)};
  });
}

auto ConvertCollection(const SaveStore& sources) {
  return Convert(sources, "/Resources/Collection.csv", [](const SheetRow& row) {
    // Column 1 fills both `questNum` and `goal`, so the two start out equal.
    return CollectData{.questId = row.Number(0),
                       .questNum = row.Number(1),
                       .title = row.Text(3),
                       .desc1 = row.Text(4),
                       .desc2 = row.Text(5),
                       .goal = row.Number(1)};
  });
}

auto ConvertMissions(const SaveStore& sources) {
  return Convert(sources, "/Resources/DM/Mission.csv", [](const SheetRow& row) {
    // Fields stand in the order of their declaration, as the language demands, hence column 4
    // comes first.
    return MissionData{.clear = row.Flag(4),
                       .missionDes = row.Text(0),
                       .missionCode = MissionCode{row.Number(1)},
                       .targetNum = row.Number(2),
                       .actCnt = row.Number(3)};
  });
}

auto ConvertCountedCodes(const SaveStore& sources) {
  return Convert(sources, kCountedCodesSource,
                 [](const SheetRow& row) { return MissionCode{row.Number(0)}; });
}

auto ConvertStartCounts(const SaveStore& sources) {
  return Convert(sources, kCountedCodesSource, [](const SheetRow& row) { return row.Number(1); });
}

auto ConvertStickers(const SaveStore& sources) {
  return Convert(sources, "/Resources/StickerData.csv", [](const SheetRow& row) {
    // The id is the row's own index and not a cell, so reordering the sheet renumbers the
    // stickers.
    return StickerData{.id = row.index(), .star = row.Number(1)};
  });
}

// The one table without a sheet.
std::vector<RewardState> MakeMailRewards(const SaveStore&) {
  // The store goes unused; the parameter is there to match the other converters. Both rewards
  // start out working.
  return {{.rewardId = MailReward::Tutorial, .isWorking = true},
          {.rewardId = MailReward::Review, .isWorking = true}};
}

}  // namespace

namespace tables {

// `decltype` takes the type from the header's declaration, so an entry type is changed there and
// in the converter, but not here.
decltype(kCatPrices) kCatPrices{{"A/CatNeed.bytes", "catPrices"}, ConvertCatPrices};
decltype(kFacilities) kFacilities{{"Patch2.0/A/DevData.bytes", "development"}, ConvertFacilities};
decltype(kFacilityFactors) kFacilityFactors{{"Patch2.0/A/PercentData.bytes", "development"},
                                            ConvertFacilityFactors};
decltype(kSpecialCats) kSpecialCats{{"A/SpCat_.bytes", "specialCats"}, ConvertSpecialCats};
decltype(kCollection) kCollection{{"A/Collection_.bytes", "collection"}, ConvertCollection};
decltype(kMissions) kMissions{{"A/Mission_.bytes", "missions"}, ConvertMissions};
decltype(kCountedCodes) kCountedCodes{{"A/MissionAgain_1.bytes", "missions"}, ConvertCountedCodes};
decltype(kStartCounts) kStartCounts{{"A/MissionAgain_2.bytes", "missions"}, ConvertStartCounts};
decltype(kStickers) kStickers{{"A/StickerData_.bytes", "stickers"}, ConvertStickers};
decltype(kMailRewards) kMailRewards{{"A/MailRewardData.bytes", "mail"}, MakeMailRewards};

}  // namespace tables

}  // namespace tovalin
