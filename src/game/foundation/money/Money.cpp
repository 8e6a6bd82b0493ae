/*
 * Holds the coin balance, pays the income every second and keeps the labels up to date.
 * `moneySum_` is the true balance and `moneyTmp` the amount on the label: a change goes to the
 * first at once, and a routine then counts the second up or down to it. Amounts in different units
 * are brought to one unit before they are added or subtracted. `InitStart` takes both the balance
 * and the income from the player record.
 */
#include "game/foundation/money/Money.h"

#include <algorithm>
#include "base/Format.h"
#include "base/Parse.h"
#include "engine/ui/Label.h"
#include "game/coats/windows/CatWindow.h"
#include "game/foundation/money/JweChecker.h"
#include "game/foundation/money/MoneyCalVal.h"
#include "game/foundation/money/MoneyTextUtil.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/foundation/text/StringManager.h"
#include "game/village/development/CtrlWindow.h"
#include "game/village/development/DevWindow.h"
#include "game/village/development/QuickManager.h"
#include "game/village/development/ServiceQuickManager.h"

namespace tovalin {
namespace {

constexpr int kAnimationSteps = 20;
constexpr double kAnimationSeconds = 0.1;
constexpr double kIncomePeriod = 1;

Decimal MantissaAt(std::uint32_t unit, LimitVal amount) {
  return Money::ChangeNum(Decimal(amount.num), unit, amount.a);
}

// Text that is not a number counts as 0.
LimitVal ReadAmount(const std::string& mantissa, std::uint32_t unit) {
  return {ParseNumber<float>(mantissa).value_or(0), unit};
}

// Works in the larger unit, so that the label counts on smoothly from one unit into another.
LimitVal StepTowards(LimitVal shown, LimitVal balance) {
  const std::uint32_t unit = std::max(shown.a, balance.a);
  const Decimal from = MantissaAt(unit, shown);
  return Money::SetLimitValNew(from + (MantissaAt(unit, balance) - from) / kAnimationSteps, unit);
}

}  // namespace

// Expresses an amount of unit `change` in unit `main`: 1.5 of unit 2 is 1500 of unit 1. The units
// are cast to signed because their difference may be negative.
Decimal Money::ChangeNum(const Decimal& mainNum, std::uint32_t main, std::uint32_t change) {
  return mainNum.Shifted((static_cast<int>(change) - static_cast<int>(main)) *
                         LimitVal::kDigitsPerUnit);
}

LimitVal Money::LimitValCal(bool add, LimitVal a, LimitVal b) {
  a = a.Normalized();
  b = b.Normalized();
  const std::uint32_t unit = std::max(a.a, b.a);
  const Decimal term = MantissaAt(unit, b);
  return SetLimitValNew(MantissaAt(unit, a) + (add ? term : -term), unit);
}

int Money::CompareLimitVal(LimitVal a, LimitVal b) {
  // The larger unit wins whatever the mantissas are, so both amounts have to be in normal form:
  // 1500 in unit 0 would come out below 1.2 in unit 1.
  const std::strong_ordering order = a.a != b.a ? a.a <=> b.a : Decimal(a.num) <=> Decimal(b.num);
  return std::is_gt(order) ? 1 : std::is_lt(order) ? -1 : 0;
}

void Money::InitStart() {
  const PlayerData& data = gsl->data;
  InitTest(ReadAmount(data.moneyNum, data.moneyA), ReadAmount(data.moneySecNum, data.moneySecA));
  // `SetMoney` does not touch the label, so it is drawn here.
  ShowBalance();
  PointSet(data.catCnt, data.point);
}

void Money::InitTest(LimitVal balance, LimitVal income) {
  SetMoney(balance);
  secMoneyNum = income.num;
  secA = income.a;
  secMoneyVal = income;
}

void Money::SetMoney(LimitVal balance) {
  // A count still under way would write over `moneyTmp` at its next step.
  co_.Stop();
  moneyTmp = moneySum_ = balance;
}

bool Money::MoneyUpFunc(const Decimal& num, bool add, std::uint32_t alpha) {
  // Kept from before the change, as the amount from which the label starts counting.
  const LimitVal before = moneySum_;
  if (!ChangeBalance(num, add, alpha)) return false;
  // Only one count may run at a time, since each of them writes `moneyTmp`. A refused change
  // returns earlier and leaves the running one alone.
  co_.Stop();
  moneyTmp = before;
  if (qm) {
    qm->SettingByChanged();
    co_ = StartRoutine(MoneyChange());
  }
  return true;
}

bool Money::ChangeBalance(const Decimal& num, bool add, std::uint32_t alpha) {
  const std::scoped_lock lock(lockObject_);
  if (moneySum_.a > alpha + calMax) return add;
  // A balance of 2.5 in unit 1 is 2500 when `alpha` is 0, so a price of 800 leaves 1700.
  const Decimal held = MantissaAt(alpha, moneySum_);
  if (add) {
    // When the added amount is more than `calMax` units above the balance, the old balance is too
    // small to matter and the amount replaces it.
    moneySum_ = SetLimitValNew(alpha > moneySum_.a + calMax ? num : held + num, alpha);
    return true;
  }
  // A balance in a smaller unit counts as too little without a look at the mantissas, which holds
  // for a price in normal form.
  if (moneySum_.a < alpha) return false;
  const Decimal rest = held - num;
  if (rest < 0) return false;
  moneySum_ = SetLimitValNew(rest, alpha);
  return true;
}

Routine Money::MoneyChange() {
  for (int step = 1; step <= kAnimationSteps; ++step) {
    // Each step covers a twentieth of what is left: from 0 towards 100 it goes 5, then 4.75. That
    // would fall short of the target, so the last step takes the balance itself.
    moneyTmp = step < kAnimationSteps ? StepTowards(moneyTmp, moneySum_) : moneySum_;
    ShowBalance();
    // 0.1 / 20 makes 5 milliseconds a step.
    co_await RealTime(kAnimationSeconds / kAnimationSteps);
  }
}

void Money::ShowBalance() { MoneyTextUtil::SetMoneyNonAlloc(money, moneyTmp, "money"); }

void Money::SetSecMoney() {
  if (!gsl) return;
  secMoneyVal = moneyCalVal->GetMoneySec();
  SetSecMoney(Decimal(secMoneyVal.num), secMoneyVal.a);
  // The old loop has to end before a new one starts, or the income would be paid twice in each
  // period.
  secMoneyRepeat_.Stop();
  secMoneyRepeat_ = StartRoutine(RepeatSec());
}

void Money::SetSecMoney(const Decimal& num, std::uint32_t a) {
  secMoneyNum = num.ToFloat();
  secA = a;
  RefreshSecMoney();
}

void Money::RefreshSecMoney() {
  MoneyTextUtil::SetMoneyNonAlloc(secMoney, secMoneyNum, secA, "secMoney", /*withSprite=*/false,
                                  gsl->stringManager->GetLang("Sec"));
}

Routine Money::RepeatSec() {
  for (;;) {
    // Waits before it pays, so restarting the loop does not pay at once. The income is read afresh
    // in each round, and a new rate counts from the next payment.
    co_await RealTime(kIncomePeriod);
    ShowBalance();
    MoneyUpFunc(Decimal(secMoneyNum), /*add=*/true, secA);
  }
}

void Money::PointSet(int catNum, int point) {
  pointText->SetText(Format("<sprite=0>  {0}  <sprite=5>  {1}  <sprite=3>  {2}", catNum, point,
                            gsl->jc->JweNow()));
}

void Money::OnFrame() {
  // The calls below need the player record, so nothing is refreshed until it has been loaded.
  if (!gsl || !gsl->IsLoaded()) return;
  cat->SetAlertPerSec();
  dev->SetAlertPerSec();
  sqm->Setting(gsl->data.devCnt + 1);
  qm->Setting();
  cw->ButtonClickableUpdate();
}

}  // namespace tovalin
