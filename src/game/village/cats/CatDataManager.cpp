/*
 * Loads, checks and saves the cat records, whose index in the list is their kind. If reading
 * fails, the list starts over with one empty record, which is saved at once.
 */
#include "game/village/cats/CatDataManager.h"

#include "game/foundation/save/PlayerData.h"
#include "game/foundation/save/SaveFile.h"

namespace tovalin {

const SaveFile<std::vector<CatData>> CatDataManager::file{
    "/cd/collect.bytes",
    [](const auto& kinds) { return !kinds.empty() && CatDataManager::IsSound(kinds); }};

bool CatDataManager::IsSound(const std::vector<CatData>& kinds) {
  std::ptrdiff_t cats = 0;
  for (int kind = 0; kind < std::ssize(kinds); ++kind) {
    if (kinds[kind].catID != kind || !kinds[kind].IsSound()) return false;
    cats += std::ssize(kinds[kind].catSkinList);
  }
  return cats <= PlayerData::kMaxCats;
}

void CatDataManager::Init() {
  catData.clear();
  CatAdd();
}

void CatDataManager::LoadData() {
  if (!file.Read(catData, *this)) return Init();
  // The count is derived again from the coats, whatever was stored: three coats make a `catCnt` of
  // 3.
  for (CatData& kind : catData) kind.catCnt = static_cast<int>(kind.catSkinList.size());
}

void CatDataManager::SaveData() { file.WriteUnlessEmpty(catData, *this); }

void CatDataManager::CatAdd() {
  // The size before the push is the new record's index, which `IsSound` demands as its `catID`.
  catData.push_back({.catID = static_cast<int>(catData.size())});
  SaveData();
}

}  // namespace tovalin
