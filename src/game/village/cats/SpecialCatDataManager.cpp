/*
 * Keeps the level-up requirements of the special cats in a save file, and goes back to the balance
 * table when the stored text does not parse into rows.
 */
#include "game/village/cats/SpecialCatDataManager.h"

#include "game/foundation/save/BalanceTables.h"
#include "game/foundation/save/ProgressFiles.h"
#include "game/foundation/save/TestCheck.h"
#include "platform/Platform.h"

namespace tovalin {
namespace {

// A single copy, through the store itself.
constexpr const ProgressFile& kFile = ProgressFileAt("/sc/collect.bytes");

}  // namespace

void SpecialCatDataManager::Init() {
  specialCatData = tables::kSpecialCats.LoadOrRebuild(platform(), tc->isTest);
  SaveData();
}

void SpecialCatDataManager::LoadData() {
  const std::string text =
      platform().saves.Load(kFile.key, kFile.path, Setting(kFile)).value_or("");
  auto rows = FromJson<std::vector<SpecialCatData>>(text);
  if (!rows) return Init();
  specialCatData = std::move(*rows);
}

void SpecialCatDataManager::SaveData() {
  // An empty list is not written, so it cannot replace stored rows.
  if (!specialCatData.empty())
    platform().saves.Save(kFile.key, ToJson(specialCatData), kFile.path, Setting(kFile));
}

// With needUpCnt 5, a row at level 3 needs 15: points if needUpId is above 0, cats otherwise. At
// level 0 this gives -1 and NeedCatCnt gives needCnt.
int SpecialCatDataManager::NeedPoint(int catID) const {
  const SpecialCatData& row = specialCatData.at(catID);
  return row.needUpId > 0 && row.level > 0 ? row.level * row.needUpCnt : -1;
}

int SpecialCatDataManager::NeedCatCnt(int catID) const {
  const SpecialCatData& row = specialCatData.at(catID);
  if (row.level <= 0) return row.needCnt;
  return row.needUpId > 0 ? -1 : row.level * row.needUpCnt;
}

}  // namespace tovalin
