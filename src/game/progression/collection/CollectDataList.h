#pragma once

#include <string>
#include <vector>
#include "base/Fields.h"
#include "game/foundation/save/DataManager.h"
#include "game/progression/collection/CollectRow.h"

namespace tovalin {

class TestCheck;

// One never-ending quest. `goal` is always `questNum` times `level`.
struct CollectData {
  int questId = 0;
  int questNum = 1;
  int level = 1;
  std::string title;  // These three are the table author's notes, and never shown.
  std::string desc1;
  std::string desc2;
  int now = 0;
  int goal = 1;
  int data = 0;

  FIELDS(questId, questNum, level, title, desc1, desc2, now, goal, data)
};

// The collection quests. Whoever changes a row saves it.
class CollectDataList : public DataManager {
 public:
  void Init();
  void LoadData();
  void SaveData();

  CollectData& Row(CollectRow row) { return dataList[static_cast<int>(row)]; }

  std::vector<CollectData> dataList;

  TestCheck* tc = nullptr;

 private:
  REFERENCES(tc);
};

}  // namespace tovalin
