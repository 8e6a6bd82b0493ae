/*
 * Keeps the collection quests in a file of their own; when no sound list can be read from it, the
 * rows are rebuilt from the balance table and written back at once.
 */
#include "game/progression/collection/CollectDataList.h"

#include <algorithm>
#include "game/foundation/save/BalanceTables.h"
#include "game/foundation/save/SaveFile.h"
#include "game/foundation/save/TestCheck.h"
#include "platform/Platform.h"

namespace tovalin {
namespace {

// Each `CollectRow` needs its entry, since `Row` indexes without a check.
bool IsSound(const std::vector<CollectData>& rows) {
  return rows.size() >= kCollectRowCount &&
         std::ranges::all_of(rows, [](const CollectData& row) { return row.questNum >= 1; });
}

constexpr SaveFile<std::vector<CollectData>> kFile{"/collect.bytes", IsSound};

}  // namespace

void CollectDataList::Init() {
  dataList = tables::kCollection.LoadOrRebuild(platform(), tc->isTest);
  SaveData();
}

void CollectDataList::LoadData() {
  if (!kFile.Read(dataList, *this)) Init();
}

void CollectDataList::SaveData() { kFile.WriteUnlessEmpty(dataList, *this); }

}  // namespace tovalin
