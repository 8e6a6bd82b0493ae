/*
 * Copies progress between the live data managers and the cloud record, in both directions. One
 * table of field pairs and one of columns serve both ways: FillRecord hands them a link that
 * writes the record, ApplyRecord one that writes the game. What needs converting, such as the
 * purse, cats, facilities, sticker packs and bought products, is handled separately in those two
 * functions. A received record has to pass IsPlayable, which checks it against limits read from
 * the loaded tables, before ApplyRecord takes it, since that one has no way to refuse.
 */
#include "game/online/cloud/CloudMapping.h"

#include <algorithm>
#include "engine/Clock.h"
#include "game/foundation/money/JweChecker.h"
#include "game/foundation/money/Money.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/progression/collection/CollectDataList.h"
#include "game/progression/missions/MissionDataManager.h"
#include "game/progression/shop/BuyManager.h"
#include "game/progression/shop/PackageManager.h"
#include "game/progression/skills/SkillDataManager.h"
#include "game/progression/stickers/StickerBuyDataManager.h"
#include "game/progression/toys/ToyDecoDataManager.h"
#include "game/progression/tutorial/TutorialStep.h"
#include "game/village/cats/CatDataManager.h"
#include "game/village/development/DevDataManager.h"

namespace tovalin {
namespace {

// Stands for an empty purse, so that a restored player can always build.
constexpr LimitVal kStartingCoins(80, 0);

// Calls `link(field of the record, live value)` for everything that travels as it is.
void ForEachLink(auto& record, auto& gsl, auto link) {
  // A field added here travels both ways at once. The record's side must stay the first argument,
  // because FillRecord assigns from second to first and Overwrite from first to second.
  auto& player = gsl.data;
  link(record.adCntSaved, player.adCntSaved);
  link(record.reviewed, player.reviewed);
  link(record.version, player.version);
  link(record.tutoNum, player.tutoNum);
  link(record.point, player.point);
  link(record.cash, player.cash);
  link(record.star, player.star);
  link(record.outingFinishCat, player.outingFinishCat);
  link(record.incomeMinMax, player.incomeMinMax);
  link(record.gameEndMinMax, player.gameEndMinMax);
  link(record.gameEndLetter, player.gameEndLetter);
  link(record.gameEndLetterEffect, player.gameEndLetterEffect);
  link(record.gameEndLetterEffect2, player.gameEndLetterEffect2);
  link(record.gameEndTime, player.gameEndTime);
  link(record.gameEndTimeOm, player.gameEndTimeOm);
  link(record.energyTime, player.energyTime);
  link(record.outingTime, player.outingTime);
  link(record.cashTime, player.cashTime);
  link(record.toyBoxTime, player.toyBoxTime);
  link(record.energyADTime, player.energyADTime);
  link(record.energyADCnt, player.energyADCnt);
  link(record.adCnt, player.adCnt);
  link(record.energy, player.energy);
  link(record.catCnt, player.catCnt);
  link(record.devCnt, player.devCnt);
  link(record.quickNumDev, player.quickNumDev);
  link(record.boxFreeCnt, player.boxFreeCnt);
  link(record.boxCashCnt, player.boxCashCnt);
  link(record.changeIDfinised, player.changeIDfinised);
  link(record.cashCouponCnt1, gsl.dataCash.cashCouponCnt1);
  link(record.cashCouponCnt2, gsl.dataCash.cashCouponCnt2);
  link(record.moneySec, gsl.money->secMoneyNum);
  link(record.aSec, gsl.money->secA);
  link(record.toyPartsList, gsl.tddm->toyPartsList);
  link(record.toyOnOffList, gsl.tddm->toyOnOffList);
  link(record.toyLevelList, gsl.tddm->toyLevelList);
  link(record.decoPartsList, gsl.tddm->decoPartsList);
  link(record.decoOnOffList, gsl.tddm->decoOnOffList);
  link(record.decoLevelList, gsl.tddm->decoLevelList);
  link(record.jweCheckList, gsl.jc->jweCheckList);
  link(record.jweUsedList, gsl.jc->jweUsedList);
  link(record.curMissionID, gsl.mdm->curMissionID);
  link(record.clickCntCatMoneyMission, gsl.mdm->clickCntCatMoney);
  link(record.canDoItAgainActCntList, gsl.mdm->canDoItAgainActCntList);
  // A single cell of the mission table rather than a member of its own, so the table must already
  // hold its facility row when either direction runs.
  link(record.missionDevCnt, gsl.mdm->missionDataList[MissionDataManager::kFacilityRow].actCnt);
}

// Calls `link(list of the record, live rows, their field)` for each list that is one column of
// rows.
void ForEachColumn(auto& record, const GameSaveLoad& gsl, auto link) {
  link(record.collectLevel, gsl.cdl->dataList, &CollectData::level);
  link(record.collectGoal, gsl.cdl->dataList, &CollectData::goal);
  link(record.collectCnt, gsl.cdl->dataList, &CollectData::now);
  link(record.skillDataList, gsl.sdm->skillDataList, &SkillData::skillLevel);
}

// Puts a received value in place of the live one.
struct Overwrite {
  template <class T>
  void operator()(const T& received, T& live) const {
    live = received;
  }

  // An absent stamp turns into the moment of the restore, so time that passed before it does not
  // count as time away.
  void operator()(const GameData::Stamp& received, GameData::Stamp& live) const {
    live = received.value_or(Component::clock().UtcNow());
  }

  // Entries beyond the end of the received list stay.
  template <class T>
  void operator()(const std::vector<T>& received, std::vector<T>& live) const {
    // The live list grows if needed but never shrinks. With five live entries and three received,
    // the first three are replaced and the last two stay; with two live and four received, it ends
    // with four.
    live.resize(std::max(live.size(), received.size()));
    std::copy(received.begin(), received.end(), live.begin());
  }
};

// A list that is read beside another counts only as far as that one goes.
GameData WithoutStrayEntries(GameData record) {
  // Shortens the lists beside the leading one and never lengthens them. With four levels and six
  // goals, the last two goals go; with four levels and three goals, the goals stay at three.
  const auto cut = [](const std::vector<int>& leading, auto&... beside) {
    (beside.resize(std::min(beside.size(), leading.size())), ...);
  };
  cut(record.collectLevel, record.collectGoal, record.collectCnt);
  cut(record.toyPartsList, record.toyOnOffList, record.toyLevelList);
  cut(record.decoPartsList, record.decoOnOffList, record.decoLevelList);
  return record;
}

// The kind comes from the caller, and the coat's own catID is not read. The slots become a list of
// free length, which is why the way back has to check the number of parts.
SkinDataForDB ToCloud(const SkinData& coat, int kind) {
  return {.catID = kind, .skinNum = {coat.skinNum.begin(), coat.skinNum.end()}, .rare = coat.rare};
}

CatDataForDB ToCloud(const CatData& kind) {
  CatDataForDB entry{kind.catID, kind.catCnt, kind.catInPocket, {.catID = kind.catID}};
  // When no coat is set, the entry keeps the default with an empty skinNum, which FromCloud reads
  // back as none.
  if (kind.catSkinSetted) entry.catSkinSetted = ToCloud(*kind.catSkinSetted, kind.catID);
  for (const SkinData& coat : kind.catSkinList)
    entry.catSkinList.push_back(ToCloud(coat, kind.catID));
  return entry;
}

// None when the coat has another number of parts than there are slots.
std::optional<SkinData> FromCloud(const SkinDataForDB& received, int kind) {
  SkinData coat{.catID = kind, .rare = received.rare};
  if (received.skinNum.size() != coat.skinNum.size()) return std::nullopt;
  std::ranges::copy(received.skinNum, coat.skinNum.begin());
  return coat;
}

// None when a coat is malformed or out of range.
std::optional<std::vector<CatData>> FromCloud(const std::vector<CatDataForDB>& received) {
  std::vector<CatData> kinds;
  for (const CatDataForDB& entry : received) {
    // The kind's number is its position in the list and its count is the number of coats that
    // arrived, so the catID and catCnt of the entry are not used for them. An entry with three
    // coats and a catCnt of 5 becomes a kind with a count of 3.
    CatData kind{.catID = static_cast<int>(kinds.size()),
                 .catCnt = static_cast<int>(entry.catSkinList.size()),
                 .catInPocket = entry.catInPocket};
    kind.catSkinSetted = FromCloud(entry.catSkinSetted, kind.catID);
    // An empty skinNum means that no coat is set and is fine. One that has parts and still gave no
    // coat has the wrong number of them, and that rejects the whole list, not just this kind.
    if (!kind.catSkinSetted && !entry.catSkinSetted.skinNum.empty()) return std::nullopt;
    for (const SkinDataForDB& owned : entry.catSkinList) {
      const std::optional<SkinData> coat = FromCloud(owned, entry.catID);
      if (!coat) return std::nullopt;
      kind.catSkinList.push_back(*coat);
    }
    kinds.push_back(std::move(kind));
  }
  // An empty list becomes one default kind, which then has to pass the same check as received
  // ones.
  if (kinds.empty()) kinds.emplace_back();
  if (!CatDataManager::IsSound(kinds)) return std::nullopt;
  return kinds;
}

}  // namespace

// Expects a record whose lists are still empty: columns, cats, facilities and sticker packs are
// appended, so filling the same record twice would double them. The steps after the links correct
// values that the links have just copied, so they must stay behind them.
void FillRecord(GameData& record, const GameSaveLoad& gsl) {
  ForEachLink(record, gsl, [](auto& field, const auto& live) { field = live; });
  ForEachColumn(record, gsl, [](std::vector<int>& column, const auto& rows, auto field) {
    for (const auto& row : rows) column.push_back(row.*field);
  });

  // Only the record gets the substitute, as 80 with unit 0; the live purse stays empty.
  const LimitVal balance = gsl.money->GetMoney().num != 0 ? gsl.money->GetMoney() : kStartingCoins;
  record.money = balance.num;
  record.a = balance.a;
  // Zero goes out without a unit: a moneySec of 0 with an aSec of 3 is sent as 0 and 0.
  if (record.moneySec == 0) record.aSec = 0;
  if (!KeepsOutings(record.tutoNum)) record.outingFinishCat = 0;
  const GameData::Stamp now = Component::clock().UtcNow();
  // Both stamps replace the live ones that the links copied. The time of this record counts as the
  // end of play, but a player who gains nothing while away gets no stamp, and Overwrite fills that
  // in at the restore.
  record.gameEndTime = gsl.EarnsWhileAway() ? now : std::nullopt;
  record.gameEndTimeOm = gsl.HasOutingsWhileAway() ? now : std::nullopt;
  record.missionDevCnt = std::max(record.missionDevCnt, 1);
  record.buyList = gsl.bm->items;

  for (const CatData& kind : gsl.cdm->catData) record.catData.push_back(ToCloud(kind));
  for (const SkillDataList& row : gsl.ddm->skillDataList) {
    record.devData.push_back(
        {{row.curLevelList.begin(), row.curLevelList.end()}, row.catEffectCnt});
  }
  // Owned packs travel as their positions: with packs 0 and 3 owned, the list is {0, 3}.
  // Reordering the pack table would therefore change what stored records mean.
  for (int pack = 0; pack < std::ssize(gsl.sbdm->stickerDataList); ++pack) {
    if (gsl.sbdm->stickerDataList[pack].get) record.stickerBuy.push_back(pack);
  }
}

TableLimits TableLimitsOf(const GameSaveLoad& gsl) {
  TableLimits limits{.missionCount = static_cast<int>(gsl.mdm->missionDataList.size())};
  // One entry per facility row, in table order, so that a limit is found by the same index as the
  // facility in devData.
  for (const SkillDataList& row : gsl.ddm->skillDataListUpdate) {
    limits.facilityMaxLevels.push_back(row.maxLevelList);
  }
  return limits;
}

bool IsPlayable(const GameData& record, const GameSaveLoad& gsl) {
  return IsRestorable(record, TableLimitsOf(gsl));
}

void ApplyRecord(const GameData& received, GameSaveLoad& gsl) {
  // Works on a copy, cut before anything is linked, because Overwrite takes each list at its full
  // length and would carry the stray entries into the live lists.
  GameData record = WithoutStrayEntries(received);
  record.missionDevCnt = std::max(record.missionDevCnt, 1);

  ForEachLink(record, gsl, Overwrite());
  ForEachColumn(record, gsl, [](const std::vector<int>& column, auto& rows, auto field) {
    // Stops at the shorter side. A column of ten against eight rows loses its last two values; a
    // column of six leaves the last two rows as they were.
    for (std::size_t i = 0; i < std::min(column.size(), rows.size()); ++i)
      rows[i].*field = column[i];
  });
  gsl.money->SetMoney({record.money, record.a});
  // Replaces the whole cat list. The result is used without a test for none, which is why the
  // record must have been accepted beforehand.
  gsl.cdm->catData = *FromCloud(record.catData);

  std::vector<SkillDataList>& rows = gsl.ddm->skillDataList;
  // Facilities beyond the shorter of the two lists keep their live values: three received against
  // five known leaves rows 3 and 4 alone.
  const std::size_t known = std::min(record.devData.size(), gsl.ddm->skillDataListUpdate.size());
  for (std::size_t devNum = 0; devNum < known; ++devNum) {
    std::ranges::copy(record.devData[devNum].curLevelList, rows[devNum].curLevelList.begin());
    rows[devNum].catEffectCnt = record.devData[devNum].catEffectCnt;
  }

  std::vector<StickerData>& packs = gsl.sbdm->stickerDataList;
  // Packs are only ever added. One that this device owns and the record does not name stays owned,
  // and positions outside the table are skipped.
  for (const int pack : record.stickerBuy) {
    if (pack >= 0 && pack < std::ssize(packs)) packs[pack].get = true;
  }

  gsl.bm->items = record.buyList;
  // Package products are numbered from kFirstPackageProduct up, so kFirstPackageProduct + 2 is
  // package 2. Lower numbers are plain products and need nothing beyond the list itself.
  for (const int product : record.buyList) {
    if (product < BuyManager::kFirstPackageProduct) continue;
    gsl.pm->AddPackageFromServer(product - BuyManager::kFirstPackageProduct);
  }
  // The packages that this device owns stay with it, so its products name them too: else every
  // later record would leave them out, and the next device would never get them back.
  for (const int package : gsl.pm->packageNumList) {
    const int product = package + BuyManager::kFirstPackageProduct;
    if (std::ranges::find(gsl.bm->items, product) == gsl.bm->items.end()) {
      gsl.bm->items.push_back(product);
    }
  }
}

}  // namespace tovalin
