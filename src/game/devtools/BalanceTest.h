#pragma once

#include <string>
#include <vector>
#include "engine/Component.h"
#include "game/foundation/money/LimitVal.h"

namespace tovalin {

class CatMoneyDataManagerTest;
class DevDataManager;
class Label;
class Money;
class PackageManager;
class SkillDataManager;
class ToyDecoDataManager;

// Plays the coin economy through without a player, from a balance of 80 to the seventh facility:
// each tick pays one letter, builds the next facility once it is affordable, invites cats while the
// balance covers their price, spends the points of a build on skills and levels every facility it
// can. It writes what happened, step by step, to a log at the end.
//
// The run raises levels and cats in the files of the managers it drives, so it empties the scratch
// location and keeps those files there: every run starts from this build's tables, and the
// player's progress is never touched.
class BalanceTest : public Component {
 public:
  // Where the log is appended, below the data folder, in UTF-16 little-endian.
  static constexpr char kLogPath[] = "Assets/Resources/TestData.txt";
  static constexpr int kLastFacility = 6;
  static constexpr int kPointsPerBuild = 7;
  static constexpr int kPointsPerSkill = 3;
  static constexpr double kTick = 0.05;  // Of game time.

  // Starts the run afresh from a balance of 80 and no income.
  void TestStart();

  // Whether the run has ended, and whether its log could be written.
  bool finished() const { return finished_; }
  bool written() const { return written_; }

  PackageManager* pm = nullptr;
  Money* money = nullptr;
  DevDataManager* ddm = nullptr;
  SkillDataManager* sdm = nullptr;
  ToyDecoDataManager* tddm = nullptr;
  CatMoneyDataManagerTest* cmdmt = nullptr;
  Label* status = nullptr;  // Tells how far the run is, and where its log went.

  std::vector<LimitVal> catNeed;  // The price of the cat added when `catInt` is its index.
  std::string save;               // The log of the run.
  int devInt = -1;
  int catInt = 0;
  int letterTotalCnt = 0;
  int letterCntPerDev = 0;
  int point = 0;  // Skill points; a run starts with what is left of an earlier one.
  int startDevNum = 0;

 private:
  REFERENCES(pm, money, ddm, sdm, tddm, cmdmt, status);

  void OnCreate() override;
  void OnStart() override;

  // Fewer than seven facilities stand.
  bool Test() const { return devInt < kLastFacility; }

  // Sums of the run's own income that nothing reads; kept beside the ones it pays.
  bool LevelUpDevAvailable(int devNum, int skillNum) const;
  LimitVal LetterMoney() const;
  LimitVal OutingMoney() const;

  Routine TestRoutine();
  void SetSecMoney();
  void LetterEffetMoney();
  void AddDev();
  void AddCat();
  void SkillUpAfterAddingDev();
  void LevelUpTilLimit(int start);
  void LevelUp(int devNum, bool forward);
  LimitVal GetDevMakeMoney(int devNum, bool forDevSecMoney) const;
  void Write();
  void ShowStatus();

  void Append(std::string_view text) { save += text; }
  void AppendAmount(LimitVal amount, std::string_view between = ", ");
  void AppendSpending(std::string_view opening, LimitVal price);

  RoutineHandle run_;
  bool finished_ = false;
  bool written_ = false;
};

}  // namespace tovalin
