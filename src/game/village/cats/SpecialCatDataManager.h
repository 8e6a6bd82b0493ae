#pragma once

#include <vector>
#include "base/Fields.h"
#include "game/foundation/save/DataManager.h"

namespace tovalin {

class TestCheck;

struct SpecialCatData {
  int id = 0;
  int level = 0;
  int needCnt = 0;    // At level 0.
  int needUpId = 0;   // What a level-up takes; 0 or less for nothing.
  int needUpCnt = 0;  // Per level.

  FIELDS(id, level, needCnt, needUpId, needUpCnt)
};

// What the next level of each special cat needs. It loads itself, and keeps a single copy.
class SpecialCatDataManager : public DataManager {
 public:
  void Init();
  void LoadData();
  void SaveData();

  // Each is -1 when the next level needs the other.
  int NeedPoint(int catID) const;
  int NeedCatCnt(int catID) const;

  std::vector<SpecialCatData> specialCatData;

  TestCheck* tc = nullptr;

 private:
  REFERENCES(tc);

  void OnCreate() override { LoadData(); }
};

}  // namespace tovalin
