#pragma once

#include <cstdint>
#include <mutex>
#include "engine/Component.h"
#include "game/foundation/money/LimitVal.h"

namespace tovalin {

class CatWindow;
class CtrlWindow;
class DevWindow;
class GameSaveLoad;
class Label;
class MoneyCalVal;
class QuickManager;
class ServiceQuickManager;

// The coin balance, the income that is paid into it every second, and the top bar that shows both.
class Money : public Component {
 public:
  // A payment more than this many units below the balance is refused, and in a sum the side that
  // lies further below the other is dropped.
  static constexpr std::uint32_t calMax = 8;

  // Starts from the player record. The income is paid from the first `SetSecMoney` on.
  void InitStart();
  // Starts from given amounts, for the balance simulator; writes no label.
  void InitTest(LimitVal balance, LimitVal income);

  // The true balance, whatever the label shows at the moment.
  LimitVal GetMoney() const { return moneySum_; }
  bool CanAfford(LimitVal price) const { return CompareLimitVal(moneySum_, price) >= 0; }

  // Adds or spends `num` at unit `alpha`. A payment of more than the balance, even one written
  // with a mantissa beyond 1000, is refused and changes nothing.
  bool MoneyUpFunc(const Decimal& num, bool add, std::uint32_t alpha);
  bool MoneyUpFunc(LimitVal amount, bool add) {
    return MoneyUpFunc(Decimal(amount.num), add, amount.a);
  }

  // Replaces the balance at once, with no animation.
  void SetMoney(LimitVal balance);

  // Works the income per second out anew; the next payment comes one second later.
  void SetSecMoney();
  void SetSecMoney(const Decimal& num, std::uint32_t a);
  void RefreshSecMoney();

  // Writes the status line: cats, skill points and gems.
  void PointSet(int catNum, int point);

  static LimitVal SetLimitVal(LimitVal tmpVal) { return tmpVal.Normalized(); }
  static LimitVal SetLimitVal(LimitVal, const Decimal& num, std::uint32_t a) {
    return SetLimitValNew(num, a);
  }
  static LimitVal SetLimitValNew(const Decimal& num, std::uint32_t a) {
    return LimitVal(num, a).Normalized();
  }

  // A mantissa given at unit `change`, expressed at unit `main`.
  static Decimal ChangeNum(const Decimal& mainNum, std::uint32_t main, std::uint32_t change);

  // The sum, or the difference with zero as its floor.
  static LimitVal LimitValCal(bool add, LimitVal a, LimitVal b);

  // 1, 0 or -1 as `a` is larger, equal or smaller. Both must be in normal form.
  static int CompareLimitVal(LimitVal a, LimitVal b);

  LimitVal moneyTmp;  // What the balance label shows.
  float secMoneyNum = 0;
  std::uint32_t secA = 0;
  LimitVal secMoneyVal;

  Label* money = nullptr;
  Label* secMoney = nullptr;
  Label* pointText = nullptr;

  GameSaveLoad* gsl = nullptr;
  MoneyCalVal* moneyCalVal = nullptr;
  CatWindow* cat = nullptr;
  DevWindow* dev = nullptr;
  CtrlWindow* cw = nullptr;
  ServiceQuickManager* sqm = nullptr;
  QuickManager* qm = nullptr;

 private:
  REFERENCES(money, secMoney, pointText, gsl, moneyCalVal, cat, dev, cw, sqm, qm);

  void OnFrame() override;

  bool ChangeBalance(const Decimal& num, bool add, std::uint32_t alpha);
  void ShowBalance();
  Routine RepeatSec();
  Routine MoneyChange();

  LimitVal moneySum_;
  std::mutex lockObject_;
  RoutineHandle co_;
  RoutineHandle secMoneyRepeat_;
};

}  // namespace tovalin
