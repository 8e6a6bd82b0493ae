#pragma once

#include "engine/Component.h"
#include "game/foundation/money/LimitVal.h"

namespace tovalin {

// One kind's row in the invitation window.
class CatAddBtn : public Component {
 public:
  void ChangeNeedText(LimitVal needToMakeCat);
};

}  // namespace tovalin
