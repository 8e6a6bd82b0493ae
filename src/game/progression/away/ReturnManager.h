#pragma once

#include "engine/Component.h"
#include "game/foundation/money/LimitVal.h"

namespace tovalin {

// The reward for the time spent away.
class ReturnManager : public Component {
 public:
  void SetShowReturnGetBtn(bool secMoney);
  bool TryGetReturnMoneyForPush(LimitVal& money, int& minutes);
  void ChangeText();
};

}  // namespace tovalin
