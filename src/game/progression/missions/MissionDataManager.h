#pragma once

#include <string>
#include <vector>
#include "base/Fields.h"
#include "base/cloud/Bounds.h"
#include "game/foundation/save/DataManager.h"
#include "game/progression/missions/MissionCode.h"

namespace tovalin {

class GameSaveLoad;
class TestCheck;

struct MissionData {
  bool clear = false;      // The task has been met.
  std::string missionDes;  // The table author's note; never shown.
  MissionCode missionCode{};
  int targetNum = 0;  // The variant of the event that counts.
  int actCnt = 0;     // How many are needed.

  FIELDS(clear, missionDes, missionCode, targetNum, actCnt)
};

// The missions, which the player works through in a loop, and the progress on them. The first asks
// for one more facility in each pass, so its count also tells how many passes there have been.
class MissionDataManager : public DataManager {
 public:
  static constexpr int kFacilityRow = 0;
  static constexpr int kNoRow = -1;
  static constexpr int kLargestCount = bounds::kLargestCount;

  void Init();
  void LoadData();
  void SaveDataAll();
  void SaveMissionData();
  void SaveCurMissionID();
  void SaveAgainCnt();

  // How the packed tables are opened.
  FileSettings GetSettingTmp() const;

  // Takes this build's tables and counts all skill points ever earned into the player record, if
  // the data version has changed or `update` is set.
  void UpdateData(bool update);

  // Applies a reported event, and answers the row that it meets or `kNoRow`.
  int ClearCheck(MissionCode missionCode, int targetNum, int actCnt);
  // Whether a row is met.
  bool ClearCheck(int missionID);

  // Whether the current mission adds events up, and how far it has come, such as "3/5".
  bool CheckMissionProcessExist() const;
  std::string GetMissionProcess() const;

  // Fits the current mission's count to the size of the village, and answers it.
  int GetActCnt();
  MissionCode GetDescCode() const;
  void SetDevMissionUp();

  // The place of a code in the two lists below, or `kNoRow` when its events do not add up.
  int CountIndex(MissionCode code) const;

  int curMissionID = 0;
  int clickCntCatMoney = 0;  // Only carried by the cloud record.
  std::vector<MissionData> missionDataList;
  std::vector<MissionCode> canDoItAgainCodeList;
  std::vector<int> canDoItAgainActCntList;

  GameSaveLoad* gsl = nullptr;
  TestCheck* tc = nullptr;

 private:
  REFERENCES(gsl, tc);

  const MissionData& Current() const { return missionDataList[curMissionID]; }
  void FixRows();
  void TakeTables();
  void CountPoints();
  bool Meets(int row, int events);
  void MarkClear(int row);
};

}  // namespace tovalin
