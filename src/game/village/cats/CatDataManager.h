#pragma once

#include <vector>
#include "game/foundation/save/SaveFile.h"
#include "game/village/cats/CatData.h"

namespace tovalin {

// The adopted cats and their coats, by kind. Whoever changes a record saves it.
class CatDataManager : public DataManager {
 public:
  void Init();
  void LoadData();
  void SaveData();

  // Appends an empty record for the next kind.
  void CatAdd();

  int GetCatIDCnt(int catID) const { return catData.at(catID).catCnt; }
  const std::vector<CatData>& GetCatData() const { return catData; }

  static bool IsSound(const std::vector<CatData>& kinds);

  std::vector<CatData> catData;

  static const SaveFile<std::vector<CatData>> file;
};

}  // namespace tovalin
