/*
 * Keeps the levels of the skills and works out the value that each level gives. Loading reads the
 * stored list or starts a fresh one, and a change of data version sends the levels back to 0 and
 * spends the points again in the order LevelUpCheck gives. The current value is derived from level
 * and increment, so whatever changes either of them recomputes it before saving.
 */
#include "game/progression/skills/SkillDataManager.h"

#include <algorithm>
#include <array>

#include "base/Decimal.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/foundation/save/SaveFile.h"

namespace tovalin {
namespace {

constexpr std::array<SkillData, SkillId::kCount> kNewSkills{{
    {.skillData = 0.1f, .cost = 3},
    {.skillData = 0.15f, .cost = 2},
    {.skillData = 7, .cost = 3},
    {.skillData = 1.2f, .cost = 2},
    {.skillData = 0.025f, .cost = 3},
    {.skillData = 0.025f, .cost = 3},
}};

// The developer panel can raise a skill past its maximum.
constexpr int kLevelBeyondAnyGame = 100;

bool IsSound(const SkillData& skill) {
  return skill.skillLevel >= 0 && skill.skillLevel <= kLevelBeyondAnyGame;
}

// The list must hold exactly one entry per SkillId, because the ids are used as indexes into it.
constexpr SaveFile<std::vector<SkillData>> kFile{"/sdm/skD.bytes", [](const auto& skills) {
                                                   return skills.size() == SkillId::kCount &&
                                                          std::ranges::all_of(skills, IsSound);
                                                 }};

bool IsDiscount(int skillID) {
  return skillID == SkillId::LevelUpCost || skillID == SkillId::CatPrice;
}

// Repeats the increment once per level. FacilityIncome at level 3 gives 1 + 3 * 0.1 = 1.3,
// LetterMoney at level 2 gives 1.2 * 1.2 = 1.44, AwayMinutes at level 3 gives 21, and CatPrice at
// level 4 gives 1 - 0.1 = 0.9.
float ValueOf(int skillID, const SkillData& skill) {
  float value = skillID == SkillId::AwayMinutes || IsDiscount(skillID) ? 0 : 1;
  for (int level = 0; level < skill.skillLevel; ++level) {
    value = skillID == SkillId::LetterMoney ? value * skill.skillData : value + skill.skillData;
  }
  return IsDiscount(skillID) ? 1 - value : value;
}

float DisplayNumberOf(int skillID, const SkillData& skill) {
  if (skillID == SkillId::AwayMinutes || skill.skillLevel == 0) return skill.skillDataNow;
  if (skillID == SkillId::LetterMoney) return skill.skillDataNow * 100;
  const Decimal gain = Decimal(skill.skillData) * skill.skillLevel;
  // FacilityIncome at level 3 shows 130, but CatPrice at level 4 shows the 10 percent taken off,
  // not the 90 that remain.
  return ((IsDiscount(skillID) ? gain : 1 + gain) * 100).ToFloat();
}

}  // namespace

void SkillDataManager::Init() {
  ResetLevels();
  SaveData();
}

void SkillDataManager::ResetLevels() {
  skillDataList.assign(kNewSkills.begin(), kNewSkills.end());
  RefreshValues();
}

void SkillDataManager::RefreshValues() {
  for (int id = 0; id < GetSkillListCount(); ++id) SetAndGetSkillNum(id, /*forUI=*/false);
}

void SkillDataManager::LoadData() {
  if (!kFile.Read(skillDataList, *this)) return Init();
  UpdateData(false);
  // UpdateData returns early when the data version is current, so the values are worked out here
  // too.
  RefreshValues();
}

void SkillDataManager::SaveData() { kFile.WriteUnlessEmpty(skillDataList, *this); }

void SkillDataManager::UpdateData(bool update) {
  if (!update && !gsl->IsDataOutdated()) return;
  // A new version of the data brings its own increments and costs, but each skill keeps the
  // maximum it was stored with.
  for (std::size_t id = 0; id < skillDataList.size() && id < kNewSkills.size(); ++id) {
    SkillData& skill = skillDataList[id];
    skill.skillLevel = 0;
    skill.skillData = kNewSkills[id].skillData;
    skill.cost = kNewSkills[id].cost;
  }
  int& points = gsl->data.point;
  // Stops at the first skill in turn that is too dear, even if a later one is affordable. From
  // level 0 with 7 points, the first skill takes 3 and the second 2; the third costs 3, so 2
  // points are left over.
  for (int next; (next = LevelUpCheck()) != kNoSkill && skillDataList[next].cost <= points;) {
    points -= skillDataList[next].cost;
    ++skillDataList[next].skillLevel;
  }
  RefreshValues();
  SaveData();
}

float SkillDataManager::GetValueBySkill(int skillID) const {
  return Has(skillID) ? skillDataList[skillID].skillDataNow : 0;
}

float SkillDataManager::GetStartValue(int skillID) const {
  const float value = GetValueBySkill(skillID);
  if (!Has(skillID) || skillID == SkillId::AwayMinutes) return value;
  return IsDiscount(skillID) ? 1 - value : value + 1;
}

// The first skill leads, and the others are brought up to it in turn.
int SkillDataManager::LevelUpCheck() const {
  int next = kNoSkill;
  for (int id = 0; id < GetSkillListCount(); ++id) {
    if (GetSkillLevel(id) >= skillDataList[id].maxLevel) continue;
    if (GetSkillLevel(id) < GetSkillLevel(SkillId::FacilityIncome)) return id;
    next = SkillId::FacilityIncome;
  }
  // This is kNoSkill only when every skill is at its maximum or the list is empty.
  return next;
}

int SkillDataManager::NeedCost() const {
  // Asked first, since LevelUpCheck answers kNoSkill for an empty list as well.
  if (skillDataList.empty()) return kCostWithoutSkills;
  const int next = LevelUpCheck();
  return next == kNoSkill ? kCostWhenMaxed : skillDataList[next].cost;
}

void SkillDataManager::LevelUp(int skillID) {
  // The id must exist, as it is used here before any range check.
  ++skillDataList[skillID].skillLevel;
  SetAndGetSkillNum(skillID, /*forUI=*/false);
  SaveData();
}

float SkillDataManager::SetAndGetSkillNum(int skillID, bool forUI) {
  if (!Has(skillID)) return -1;
  SkillData& skill = skillDataList[skillID];
  skill.skillDataNow = ValueOf(skillID, skill);
  return forUI ? DisplayNumberOf(skillID, skill) : skill.skillDataNow;
}

}  // namespace tovalin
