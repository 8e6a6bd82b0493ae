#pragma once

#include <cstdint>
#include <string_view>
#include "game/foundation/money/LimitVal.h"

namespace tovalin {

class Label;

// Writes amounts into labels without allocating, so that they can change in every frame.
class MoneyTextUtil {
 public:
  // `key` names the buffer to write through, which labels may share. `withSprite` puts the coin
  // sign in front, and a `sec` that is not empty follows after a slash.
  static void SetMoneyNonAlloc(Label* text, LimitVal num, std::string_view key,
                               bool withSprite = false, std::string_view sec = {});
  static void SetMoneyNonAlloc(Label* text, float num, std::uint32_t a, std::string_view key,
                               bool withSprite = false, std::string_view sec = {}) {
    SetMoneyNonAlloc(text, LimitVal(num, a), key, withSprite, sec);
  }
};

}  // namespace tovalin
