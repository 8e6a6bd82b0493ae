/*
 * Loads the sticker packs, falling back on the balance table when the stored list cannot be read.
 * The list is then filled up to kPackCount, and the fixed prices replace whatever was stored.
 */
#include "game/progression/stickers/StickerBuyDataManager.h"

#include <array>
#include "game/foundation/save/BalanceTables.h"
#include "game/foundation/save/SaveFile.h"
#include "game/foundation/save/TestCheck.h"
#include "platform/Platform.h"

namespace tovalin {
namespace {

// The prices of the last packs are fixed; only the first ones take theirs from the table.
constexpr std::array kFixedPrices{15, 15, 7, 7, 7, 7, 7, 7, 7, 7, 10, 10, 15, 15, 15};
// The fixed prices are aligned to the last pack, so adding one moves this start a pack back.
constexpr int kFirstFixedPack = StickerBuyDataManager::kPackCount - kFixedPrices.size();

constexpr SaveFile<std::vector<StickerData>> kFile{"/sbd/sbd.bytes"};

}  // namespace

void StickerBuyDataManager::Init() {
  stickerDataList = tables::kStickers.LoadOrRebuild(platform(), tc->isTest);
  SaveData();
}

void StickerBuyDataManager::LoadData() {
  if (!kFile.Read(stickerDataList, *this)) Init();
  for (int id = 0; id < kPackCount; ++id) {
    // Growing the list by one here keeps the index on the next line valid.
    if (id == std::ssize(stickerDataList)) stickerDataList.push_back({.id = id});
    if (id >= kFirstFixedPack) stickerDataList[id].star = kFixedPrices[id - kFirstFixedPack];
  }
}

void StickerBuyDataManager::SaveData() { kFile.WriteUnlessEmpty(stickerDataList, *this); }

}  // namespace tovalin
