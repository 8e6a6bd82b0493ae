#pragma once

#include <vector>
#include "base/Fields.h"
#include "game/foundation/save/DataManager.h"

namespace tovalin {

class TestCheck;

struct StickerData {
  int id = 0;
  int star = 0;      // The price.
  bool get = false;  // Owned.

  FIELDS(id, star, get)
};

// The sticker packs, by number. Whoever changes one saves it.
class StickerBuyDataManager : public DataManager {
 public:
  static constexpr int kPackCount = 21;

  void Init();
  void LoadData();
  void SaveData();

  std::vector<StickerData> stickerDataList;

  TestCheck* tc = nullptr;

 private:
  REFERENCES(tc);
};

}  // namespace tovalin
