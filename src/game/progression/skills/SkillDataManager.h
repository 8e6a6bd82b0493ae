#pragma once

#include <vector>
#include "base/Fields.h"
#include "base/cloud/Bounds.h"
#include "game/foundation/save/DataManager.h"

namespace tovalin {

class GameSaveLoad;

// The six skills, as they index the list, named after what their value changes.
struct SkillId {
  enum : int { FacilityIncome, CatMoney, AwayMinutes, LetterMoney, LevelUpCost, CatPrice };
  static constexpr int kCount = 6;
};

struct SkillData {
  static constexpr int kMaxLevel = bounds::kMaxSkillLevel;

  int skillLevel = 0;
  float skillData = 0;     // The increment per level.
  float skillDataNow = 0;  // The value at this level.
  int maxLevel = kMaxLevel;
  int cost = 0;  // In skill points, per level.

  FIELDS(skillLevel, skillData, skillDataNow, maxLevel, cost)
};

// The skills that mission points buy. They rise in rotation: the player chooses when, not which.
class SkillDataManager : public DataManager {
 public:
  static constexpr int kNoSkill = -1;
  static constexpr int kCostWhenMaxed = 8888;
  static constexpr int kCostWithoutSkills = 9999;

  void Init();
  void LoadData();
  void SaveData();

  // Starts again from level 0 with the current increments and costs, and spends the player's
  // points, if the data version has changed or `update` is set. Each skill keeps its maximum. The
  // missions must have counted those points just before.
  void UpdateData(bool update);

  // 0 for a skill that does not exist.
  float GetValueBySkill(int skillID) const;
  float GetStartValue(int skillID) const;
  int GetSkillLevel(int skillID) const { return skillDataList[skillID].skillLevel; }
  int GetSkillListCount() const { return static_cast<int>(skillDataList.size()); }

  // The skill whose turn it is, and what its next level costs.
  int LevelUpCheck() const;
  int NeedCost() const;

  // The caller pays the points.
  void LevelUp(int skillID);

  // Works the skill's value out anew. With `forUI` it answers the number for its description: a
  // percentage, or minutes. -1 for a skill that does not exist.
  float SetAndGetSkillNum(int skillID, bool forUI);

  std::vector<SkillData> skillDataList;

  GameSaveLoad* gsl = nullptr;

 private:
  REFERENCES(gsl);

  bool Has(int skillID) const { return skillID >= 0 && skillID < GetSkillListCount(); }
  void ResetLevels();
  void RefreshValues();
};

}  // namespace tovalin
