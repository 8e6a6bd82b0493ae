/*
 * Simulates the economy in a routine that advances one step per tick and logs as it goes. Creation
 * prepares the managers on scratch data, and the start then sets the balance and launches the
 * routine. Within a step the order matters: income is summed first, the letter is paid from it,
 * and the build, the cats and the levels then draw on the new balance. `devInt` is the index of
 * the newest facility, so it bounds the income sum and the levelling, and reaching the last index
 * ends the run. The log gathers in `save` and is written once, at the end.
 */
#include "game/devtools/BalanceTest.h"

#include "base/Decimal.h"
#include "base/Format.h"
#include "base/Log.h"
#include "base/Utf8.h"
#include "engine/ui/Label.h"
#include "game/foundation/money/CatMoneyDataManager.h"
#include "game/foundation/money/Money.h"
#include "game/progression/shop/PackageManager.h"
#include "game/progression/skills/SkillDataManager.h"
#include "game/progression/toys/ToyDecoDataManager.h"
#include "game/village/development/DevDataManager.h"
#include "platform/Platform.h"
#include "platform/SaveStore.h"

namespace tovalin {
namespace {

constexpr LimitVal kStartBalance{80, 0};
constexpr Decimal kCatFactor = 1.75_dec;
// A letter is worth this many seconds of income, before the skill's factor.
constexpr float kLetterSeconds = 300;
constexpr char kByteOrderMark[] = "\xff\xfe";

// The low byte goes first, which is what makes the text little-endian whatever the machine's own
// order.
void PutUnit(std::string& bytes, char16_t unit) {
  bytes += static_cast<char>(unit & 0xff);
  bytes += static_cast<char>(unit >> 8);
}

// Relies on `TakeCharacter` to shorten the view by what it reads, which is what ends the loop.
std::string ToUtf16LittleEndian(std::string_view utf8) {
  std::string bytes;
  bytes.reserve(utf8.size() * 2);
  while (!utf8.empty()) {
    const char32_t character = TakeCharacter(utf8);
    if (character < 0x10000) {
      PutUnit(bytes, static_cast<char16_t>(character));
    } else {
      // Characters from 0x10000 up need two units. For 0x1F600 the rest is 0xF600: its upper bits,
      // 0x3D, give 0xD83D and its lower ten, 0x200, give 0xDE00.
      const char32_t above = character - 0x10000;
      PutUnit(bytes, static_cast<char16_t>(0xd800 + (above >> 10)));
      PutUnit(bytes, static_cast<char16_t>(0xdc00 + (above & 0x3ff)));
    }
  }
  return bytes;
}

}  // namespace

// The order protects the player's files: the scratch location is emptied first, and each manager
// is pointed at it before it loads anything.
void BalanceTest::OnCreate() {
  platform().saves.ClearScratch();
  tddm->UseScratch();
  pm->UseScratch();
  sdm->UseScratch();
  ddm->UseScratch();
  tddm->LoadData();
  pm->LoadData();
  sdm->LoadData();
  ddm->LoadData();
  catNeed = cmdmt->Init();
}

void BalanceTest::OnStart() { TestStart(); }

void BalanceTest::TestStart() {
  money->InitTest(kStartBalance, LimitVal{});
  startDevNum = 0;
  // With -1 nothing is built yet: the next facility is number 0 and the income sum has no terms.
  devInt = -1;
  catInt = 0;
  letterTotalCnt = 0;
  letterCntPerDev = 0;
  finished_ = written_ = false;
  // An earlier run is stopped first, or two routines would advance the same counters and balance.
  run_.Stop();
  run_ = StartRoutine(TestRoutine());
}

Routine BalanceTest::TestRoutine() {
  for (;;) {
    // Checked before a step, so the tick that builds the last facility still adds its cats and
    // levels, and the log is written on the tick after.
    if (!Test()) {
      Write();
      co_return;
    }
    SetSecMoney();
    LetterEffetMoney();
    AddDev();
    AddCat();
    LevelUpTilLimit(startDevNum);
    ShowStatus();
    co_await GameTime(kTick);
  }
}

// The income of one facility, kept in the unit it came in. The toy, decoration and package factors
// apply only with `forDevSecMoney`, the facility skill's factor in both cases.
LimitVal BalanceTest::GetDevMakeMoney(int devNum, bool forDevSecMoney) const {
  const LimitVal income = ddm->skillDataList[devNum].devMakeMoneyNow;
  Decimal num(income.num);
  if (forDevSecMoney) {
    num = num * Decimal(tddm->GetToyPercent(ToyId::Income1)) *
          Decimal(tddm->GetToyPercent(ToyId::Income2)) * Decimal(tddm->GetDecoPercent(devNum)) *
          pm->GetPackageEffectForDevMoney();
  }
  num = num * Decimal(sdm->skillDataList[SkillId::FacilityIncome].skillDataNow);
  return Money::SetLimitValNew(num, income.a);
}

// Rebuilds the total from scratch rather than adjusting it, so it has to be called again whenever
// a level, skill or cat has changed an income.
void BalanceTest::SetSecMoney() {
  LimitVal sum;
  for (int devNum = 0; devNum <= devInt; ++devNum) {
    sum = Money::LimitValCal(/*add=*/true, sum, GetDevMakeMoney(devNum, true));
  }
  money->secMoneyVal = sum;
}

// A price, and the balance beside it.
void BalanceTest::AppendSpending(std::string_view opening, LimitVal price) {
  // Used in pairs around a payment: the same price is logged twice, with the balance before and
  // after it.
  Append(opening);
  AppendAmount(price);
  Append("  / NowMoney:");
  AppendAmount(money->GetMoney());
  Append("]");
}

bool BalanceTest::LevelUpDevAvailable(int devNum, int skillNum) const {
  return ddm->GetSkillClickable(devNum, skillNum);
}

LimitVal BalanceTest::LetterMoney() const {
  const LimitVal income = money->secMoneyVal;
  return income.Times(60 * Decimal(sdm->GetValueBySkill(SkillId::LetterMoney)) *
                      Decimal(tddm->GetToyPercent(ToyId::FreeLetter1)) *
                      Decimal(tddm->GetToyPercent(ToyId::FreeLetter2)));
}

LimitVal BalanceTest::OutingMoney() const {
  const LimitVal income = money->secMoneyVal;
  return income.Times(10 * Decimal(sdm->GetValueBySkill(SkillId::CatMoney)) *
                      Decimal(tddm->GetToyPercent(ToyId::Outing1)) *
                      Decimal(tddm->GetToyPercent(ToyId::Outing2)) * 5);
}

void BalanceTest::AppendAmount(LimitVal amount, std::string_view between) {
  Append(ToText(amount.num));
  Append(between);
  Append(ToText(amount.a));
}

void BalanceTest::LetterEffetMoney() {
  SetSecMoney();
  const LimitVal income = money->secMoneyVal;
  const float skill = sdm->GetValueBySkill(SkillId::LetterMoney);
  // An income of 2 with a skill value of 1.5 gives 2 * 300 * 1.5 = 900 in the income's unit, which
  // `SetLimitVal` then takes. Before the first facility the income is zero, and so is the letter.
  const LimitVal letter =
      Money::SetLimitVal(LimitVal(income.num * kLetterSeconds * skill, income.a));

  Append("\n>>>>[letterEFFECT BEFORE moneySum: ");
  AppendAmount(money->GetMoney(), " , ");
  Append(" / [skill Stat: " + ToText(skill) + "]]<<<<");

  money->MoneyUpFunc(Decimal(letter.num), /*add=*/true, letter.a);
  ++letterTotalCnt;
  ++letterCntPerDev;

  Append(Format("\n>>>>[letterEFFECT letterTotalCnt: {0} / letterCntPerDev: {1} / letterMoney: ",
                letterTotalCnt, letterCntPerDev));
  AppendAmount(letter);
  Append(" / SecMoney: ");
  AppendAmount(income);
  Append(" / money: ");
  AppendAmount(money->GetMoney());
  Append("]<<<<");
}

// Builds at most one facility per call. When the balance falls short it logs the next one's
// starting price and changes nothing else.
void BalanceTest::AddDev() {
  const int next = devInt + 1;
  if (next >= ddm->GetSkillDataListCount()) return;
  const LimitVal price = ddm->GetDevBuildMoney(next);
  if (Money::CompareLimitVal(money->GetMoney(), price) < 0) {
    Append("\n DevNeedStartMoney : ");
    AppendAmount(ddm->skillDataList[next].skillNeedMoneyStart);
    return;
  }
  // Starts the count of letters again, so that it tells how many were paid since the latest build.
  letterCntPerDev = 0;
  AppendSpending("\n AddDev Need Money [needMoney: ", price);
  money->MoneyUpFunc(price, /*add=*/false);
  AppendSpending("\n AddDev Need Money USED! [needMoney: ", price);
  ++devInt;
  point += kPointsPerBuild;
  Append(Format("\n>>>>[ADDDev/ dev: {0}]<<<<", devInt));
  SkillUpAfterAddingDev();
}

// Stops when no valid skill is offered or the points run short. From 0 points, a build's 7 pay for
// two skills at 3 each and leave 1, which carries over to the next build.
void BalanceTest::SkillUpAfterAddingDev() {
  for (int skill; (skill = sdm->LevelUpCheck()) >= 0 && skill < sdm->GetSkillListCount() &&
                  point >= kPointsPerSkill;) {
    sdm->LevelUp(skill);
    sdm->SetAndGetSkillNum(skill, /*forUI=*/false);
    // A skill can change what the facilities earn, so the total is summed again at once.
    SetSecMoney();
    Append(Format("\n>>>>[Skill Level Up [Num: {0}/ Level: {1}]]<<<<", skill,
                  sdm->GetSkillLevel(skill)));
    point -= kPointsPerSkill;
  }
}

// The price list ends somewhere; a balance that covers all of it invites no more.
void BalanceTest::AddCat() {
  // The price is only a threshold here: nothing is taken from the balance, so one call can add
  // several cats. The index is checked first, which keeps the price lookup inside the list.
  while (catInt < std::ssize(catNeed) &&
         Money::CompareLimitVal(money->GetMoney(), catNeed[catInt]) >= 0) {
    ++catInt;
    ddm->ChangeMakeValueByAddingCat(kCatFactor);
    Append(Format("\n>>>>[ADDCAT/ catCnt: {0}]<<<<", catInt));
  }
}

// Levels one facility at a time, going round from `start`, until none can be levelled.
void BalanceTest::LevelUpTilLimit(int start) {
  int count = 0;
  const auto after = [this](int devNum) { return devNum + 1 > devInt ? 0 : devNum + 1; };
  // A round that levels nothing has tried `start` to `devInt` and then 0 to `start` - 1, so every
  // built facility was refused and the loop can end.
  for (bool levelled = true; levelled;) {
    levelled = false;
    int next = start;
    for (int i = start; i <= devInt; ++i) {
      if (!ddm->GetSkillClickable(i, DevTrack::Level)) continue;
      LevelUp(i, /*forward=*/true);
      ++count;
      levelled = true;
      next = after(i);
    }
    // Levelling j sets `next` to j + 1, or to 0 after the last facility, so this loop stops at its
    // first success and the next round goes on from there.
    for (int j = 0; j < next; ++j) {
      if (!ddm->GetSkillClickable(j, DevTrack::Level)) continue;
      LevelUp(j, /*forward=*/false);
      ++count;
      levelled = true;
      next = after(j);
    }
    start = next;
  }
  Append(Format("\n >>>>[LevelUp Cnt: {0}]<<<<<", count));
}

// Does not check whether the level can be bought; callers ask `GetSkillClickable` first. The price
// is read once, before the level rises, so the payment and both log lines agree.
void BalanceTest::LevelUp(int devNum, bool forward) {
  const LimitVal price = ddm->GetDevNeedMoney(devNum);
  AppendSpending("\n LevelUp Need Money [needMoney: ", price);
  money->MoneyUpFunc(price, /*add=*/false);
  AppendSpending("\n LevelUp Need Money USED! [needMoney: ", price);

  ddm->SkillLevelUp(devNum, DevTrack::Level);
  Append(Format("\n -levelUp 0 [dev: {0} level:{1}]", devNum,
                ddm->GetSkillCurLevel(devNum, DevTrack::Level)));
  // After the level, the grade and the stars each rise by one step at most, if they can, and no
  // coins are taken for them here.
  for (const int track : {DevTrack::Grade, DevTrack::Stars}) {
    if (!ddm->GetSkillClickable(devNum, track)) continue;
    ddm->SkillLevelUp(devNum, track);
    Append(Format(
        forward ? "\n -levelUp {0} [dev: {1} level:{2}]" : "-levelUp {0} [dev: {1} level:{2}]",
        track, devNum, ddm->GetSkillCurLevel(devNum, track)));
  }
}

void BalanceTest::Write() {
  written_ =
      platform().saves.AppendPlain(kLogPath, ToUtf16LittleEndian(save + '\n'), kByteOrderMark);
  // Set even when writing failed, and before `ShowStatus`, which picks its text by these two
  // flags.
  finished_ = true;
  if (!written_)
    WriteLog(LogLevel::Error, std::string("the balance log was not written to ") + kLogPath);
  ShowStatus();
}

void BalanceTest::ShowStatus() {
  if (!finished_) {
    status->SetText(Format("Running\nFacilities built: {0}\nCats: {1}\nLetters: {2}", devInt + 1,
                           catInt, letterTotalCnt));
  } else if (written_) {
    status->SetText(Format("Finished\nFacilities built: {0}\nCats: {1}\nLetters: {2}\nLog: {3}",
                           devInt + 1, catInt, letterTotalCnt, kLogPath));
  } else {
    status->SetText(Format("Finished, but the log could not be written to {0}", kLogPath));
  }
}

}  // namespace tovalin
