#pragma once

#include <vector>

#include "engine/Component.h"

namespace tovalin {

class MissionManager;
class Money;
class MoneyCalVal;
class MoneyPop;
class TextUpManager;

// The money bubbles that cats leave on their seats. A tap pays a visit's money, sometimes double;
// a bubble left alone fades after ten seconds, unless a toy collects it.
class MoneyPopManager : public Component {
 public:
  static constexpr char kTemplate[] = "Prefabs/UI/MoneyClickable";

  void MakeMoneyPop(Vec2 catPos);
  // Pays a bubble that is still on, and floats the amount up from `transPosition`.
  void ClickMoneyPop(Vec2 transPosition, MoneyPop* pop);

  MoneyCalVal* mcv = nullptr;
  MissionManager* missionManager = nullptr;
  TextUpManager* textUpManager = nullptr;
  Money* money = nullptr;

  std::vector<MoneyPop*> popList;  // Only grows.
  int delayForAutoRemoved = 10;    // Real seconds.

 private:
  void OnCreate() override;

  Routine AutoRemove();
  MoneyPop& FreePop();
  void Expire(MoneyPop& pop);
  static void Remove(MoneyPop& pop);
  void Pay(Vec2 where);
  bool Lucky(int toy) const;

  REFERENCES(mcv, missionManager, textUpManager, money);
};

}  // namespace tovalin
