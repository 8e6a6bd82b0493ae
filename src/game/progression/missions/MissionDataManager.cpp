#include "game/progression/missions/MissionDataManager.h"

#include <algorithm>
#include "base/Format.h"
#include "base/Parse.h"
#include "game/foundation/save/BalanceTables.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/foundation/save/SaveFile.h"
#include "game/foundation/save/TestCheck.h"
#include "game/village/facilities/FacilityIndex.h"
#include "platform/Platform.h"

namespace tovalin {
namespace {

constexpr int kPointsPerPass = 14;
constexpr int kFacilitiesInFirstPass = 2;
constexpr int kFirstVersionCountingPasses = 3;
constexpr int kStrollingCatRow = 1;
constexpr int kContentCatRow = 4;

// Rows whose task is fixed, whatever an older save says.
struct FixedRow {
  std::size_t row;
  MissionCode code;
  int count;
};
constexpr FixedRow kFixedRows[] = {{3, MissionCode::TakeScreenshot, 1},
                                   {5, MissionCode::CollectBubble, 5},
                                   {9, MissionCode::CollectBubble, 5},
                                   {11, MissionCode::TakeScreenshot, 1}};

bool IsCount(const int& count) { return count >= 0 && count <= MissionDataManager::kLargestCount; }

constexpr SaveFile<std::vector<MissionData>> kRowsFile{
    "/DM2/mission_3.bytes", [](const auto& rows) {
      return !rows.empty() && std::ranges::all_of(rows, IsCount, &MissionData::actCnt);
    }};
constexpr SaveFile<int> kCurrentFile{"/DM2_Cnt/id.bytes", IsCount};
constexpr SaveFile<std::vector<int>> kCountsFile{
    "/DM2_Cnt/mission_2.bytes",
    [](const auto& counts) { return std::ranges::all_of(counts, IsCount); }};
constexpr SaveFile<std::vector<MissionCode>> kCodesFile{"/DM2_Cnt/mission_1.bytes"};

bool CountsPasses(std::string_view version) {
  return ParseNumber<int>(version.substr(0, version.find('.'))) >= kFirstVersionCountingPasses;
}

// The facility mission asks for one more facility each pass, but never for more than there are: a
// village with all of them built has nothing left to build and meets it at once. Its own count
// goes on growing, for it tells how many passes there have been.
int FacilitiesAsked(const MissionData& mission) {
  return std::min<int>(mission.actCnt, facility::kCount);
}

// Some missions ask for more as the village grows.
int TargetCount(const MissionData& mission, int devCnt) {
  switch (mission.missionCode) {
    case MissionCode::BuildFacility:
      return FacilitiesAsked(mission);
    case MissionCode::LevelUpFacility:
      return devCnt / 6 * 5 + 5;
    case MissionCode::CollectBubble:
      return devCnt < 8 ? 5 : 10;
    case MissionCode::CollectAdLetter:
      return std::min(devCnt / 5 + 1, 5);
    case MissionCode::CollectFreeLetter:
      return devCnt / 6 + 1;
    default:
      return mission.actCnt;
  }
}

}  // namespace

FileSettings MissionDataManager::GetSettingTmp() const {
  return tables::kMissions.file.Setting(platform().settings);
}

void MissionDataManager::Init() {
  curMissionID = 0;
  clickCntCatMoney = 0;
  missionDataList.clear();
  TakeTables();
  UpdateData(false);
  SaveDataAll();
}

void MissionDataManager::LoadData() {
  if (!kRowsFile.Read(missionDataList, *this) || !kCountsFile.Read(canDoItAgainActCntList, *this) ||
      !kCurrentFile.Read(curMissionID, *this)) {
    return Init();
  }
  FixRows();
  if (!kCodesFile.Read(canDoItAgainCodeList, *this)) {
    canDoItAgainCodeList = tables::kCountedCodes.Load(platform());
    kCodesFile.Write(canDoItAgainCodeList, *this);
  }
  canDoItAgainActCntList.resize(canDoItAgainCodeList.size());
  if (curMissionID >= std::ssize(missionDataList)) curMissionID = 0;

  // The next save marks the progress as refitted, so the new rows must be stored by then.
  UpdateData(false);
  if (gsl->IsDataOutdated()) SaveDataAll();
}

void MissionDataManager::FixRows() {
  for (const auto& [row, code, count] : kFixedRows) {
    if (row >= missionDataList.size()) continue;
    missionDataList[row].missionCode = code;
    missionDataList[row].targetNum = 0;
    missionDataList[row].actCnt = count;
  }
}

void MissionDataManager::SaveDataAll() {
  if (missionDataList.empty()) return;
  SaveMissionData();
  SaveCurMissionID();
  SaveAgainCnt();
  kCodesFile.Write(canDoItAgainCodeList, *this);
}

void MissionDataManager::SaveMissionData() { kRowsFile.WriteUnlessEmpty(missionDataList, *this); }
void MissionDataManager::SaveCurMissionID() { kCurrentFile.Write(curMissionID, *this); }
void MissionDataManager::SaveAgainCnt() { kCountsFile.Write(canDoItAgainActCntList, *this); }

void MissionDataManager::UpdateData(bool update) {
  if (!update && !gsl->IsDataOutdated()) return;
  TakeTables();
  CountPoints();
}

// Rows that the player has keep their `clear` flag, and the facility row its count too.
void MissionDataManager::TakeTables() {
  const std::vector<MissionData> table = tables::kMissions.LoadOrRebuild(platform(), tc->isTest);
  for (std::size_t row = 0; row < table.size(); ++row) {
    if (row >= missionDataList.size()) {
      missionDataList.push_back(table[row]);
    } else if (row != kFacilityRow) {
      const bool clear = missionDataList[row].clear;
      missionDataList[row] = table[row];
      missionDataList[row].clear = clear;
    }
  }
  canDoItAgainCodeList = tables::kCountedCodes.LoadOrRebuild(platform(), tc->isTest);
  canDoItAgainActCntList = tables::kStartCounts.LoadOrRebuild(platform(), tc->isTest);
}

// A point for each mission cleared: a whole pass's worth for each pass completed, and one for each
// row already cleared in this one. The facility row's count rises as it is cleared at the start of
// each pass, so once the current pass is under way the count holds it too.
void MissionDataManager::CountPoints() {
  PlayerData& player = gsl->data;
  int& facilitiesAsked = missionDataList[kFacilityRow].actCnt;
  if (player.devCnt > 0 && !CountsPasses(player.version)) {
    facilitiesAsked = player.devCnt + kFacilitiesInFirstPass;
  }
  const int begun = facilitiesAsked - kFacilitiesInFirstPass;
  const int completed = std::max(curMissionID > kFacilityRow ? begun - 1 : begun, 0);
  player.point = completed * kPointsPerPass + curMissionID;
}

int MissionDataManager::ClearCheck(MissionCode missionCode, int targetNum, int actCnt) {
  for (int row = 0; row < std::ssize(missionDataList); ++row) {
    const MissionData& mission = missionDataList[row];
    if (mission.missionCode == missionCode && mission.targetNum == targetNum &&
        Meets(row, actCnt)) {
      MarkClear(row);
      return row;
    }
  }
  return kNoRow;
}

bool MissionDataManager::ClearCheck(int missionID) {
  if (missionID == kFacilityRow && Meets(kFacilityRow, 0)) MarkClear(kFacilityRow);
  return missionDataList[missionID].clear;
}

// Counts the events where they add up, which they do only for the current mission.
bool MissionDataManager::Meets(int row, int events) {
  const MissionData& mission = missionDataList[row];
  if (mission.missionCode == MissionCode::BuildFacility)
    return gsl->data.devCnt + 1 >= FacilitiesAsked(mission);
  const int index = CountIndex(mission.missionCode);
  if (index == kNoRow) return events >= mission.actCnt;
  if (row != curMissionID) return false;

  int& count = canDoItAgainActCntList[index];
  const int raised = std::min(count + events, mission.actCnt);
  if (std::exchange(count, raised) != raised) SaveAgainCnt();
  return count >= mission.actCnt;
}

void MissionDataManager::MarkClear(int row) {
  if (!std::exchange(missionDataList[row].clear, true)) SaveMissionData();
}

int MissionDataManager::CountIndex(MissionCode code) const {
  const auto found = std::ranges::find(canDoItAgainCodeList, code);
  return found == canDoItAgainCodeList.end()
             ? kNoRow
             : static_cast<int>(found - canDoItAgainCodeList.begin());
}

bool MissionDataManager::CheckMissionProcessExist() const {
  return CountIndex(Current().missionCode) != kNoRow;
}

std::string MissionDataManager::GetMissionProcess() const {
  const int index = CountIndex(Current().missionCode);
  return Format("{0}/{1}", index == kNoRow ? 0 : canDoItAgainActCntList[index], Current().actCnt);
}

int MissionDataManager::GetActCnt() {
  const int target = TargetCount(Current(), gsl->data.devCnt);
  if (Current().missionCode == MissionCode::BuildFacility) return target;
  if (std::exchange(missionDataList[curMissionID].actCnt, target) != target) SaveMissionData();
  return target;
}

MissionCode MissionDataManager::GetDescCode() const {
  if (curMissionID == kStrollingCatRow) return MissionCode::PetStrollingCatText;
  if (curMissionID == kContentCatRow) return MissionCode::PetContentCatText;
  return Current().missionCode;
}

void MissionDataManager::SetDevMissionUp() {
  ++missionDataList[kFacilityRow].actCnt;
  SaveMissionData();
}

}  // namespace tovalin
