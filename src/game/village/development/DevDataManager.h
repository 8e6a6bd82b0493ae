#pragma once

#include <vector>
#include "game/foundation/save/SaveFile.h"
#include "game/village/development/SkillDataList.h"

namespace tovalin {

class GameSaveLoad;
class Money;
class MoneyCalVal;
class PackageManager;
class SkillDataManager;
class TestCheck;
class ToyDecoDataManager;

// The facilities' levels, grades and stars: when each can rise, what that costs and what it earns.
// `devNum` is a facility's place in the building order, and `skillNum` a `DevTrack`.
class DevDataManager : public DataManager {
 public:
  void LoadData();
  void SaveData();
  // Level-ups come too fast to write each; they wait for the next save of the coins they cost.
  void SaveIfChanged();

  // Rebuilds costs and incomes from this build's tables and the player's levels, if the data
  // version has changed or `update` is set.
  void UpdateData(bool update);

  int GetSkillDataListCount() const { return static_cast<int>(skillDataList.size()); }
  int GetSkillCurLevel(int devNum, int skillNum) const;
  bool DevSkillMaxLevelCheck(int devNum, int skillNum) const;

  // The level that the next grade needs, or the grade that the next star needs; else -1.
  int GetSkillLimitLevel(int devNum, int skillNum) const;
  bool GetSkillLimitLevelCheck(int devNum, int skillNum) const;
  bool GetSkillClickable(int devNum, int skillNum) const;

  // The income factors of the next grade and of the next star.
  float GetPercent(int devNum) const;
  float GetPercent2(int devNum) const;

  // The next level's cost after the skill's discount. Grades and stars are free.
  LimitVal GetDevNeedMoney(int devNum) const;

  // The caller has checked `GetSkillClickable` and paid.
  void SkillLevelUp(int devNum, int skillNum);

  // The income per second; without `forDevSecMoney` it leaves out toys, decorations and packages.
  LimitVal GetDevMakeMoney(int devNum, bool forCatMoney = false, bool forDevSecMoney = true) const;

  // Multiplies the income of every facility, built or not.
  void ChangeMakeValueByAddingCat(const Decimal& times);

  LimitVal GetDevBuildMoney(int devNum) const { return skillDataList[devNum].skillNeedMoneyStart; }
  bool GetDevBuildClickable(int num) const;
  static int GetBuildGem(int devNum);

  std::vector<SkillDataList> skillDataList;
  std::vector<SkillDataList> skillDataListUpdate;  // This build's table.
  std::vector<PercentData2> percentList;
  int levelUpCnt = 0;

  static const SaveFile<std::vector<SkillDataList>> file;

  Money* money = nullptr;
  MoneyCalVal* mcv = nullptr;
  ToyDecoDataManager* tddm = nullptr;
  SkillDataManager* sdm = nullptr;
  PackageManager* pm = nullptr;
  GameSaveLoad* gsl = nullptr;
  TestCheck* tc = nullptr;

 private:
  REFERENCES(money, mcv, tddm, sdm, pm, gsl, tc);

  void UpdateDataInit();
  void Refit(int devNum);
  void SkillLevelUpWithUpdate(int devNum, int skillNum, int level);
  const std::vector<float>& Factors(int devNum, int skillNum) const;
  float Factor(int devNum, int skillNum, std::size_t step) const;

  bool unsaved_ = false;
};

}  // namespace tovalin
