#pragma once

#include "engine/Component.h"

namespace tovalin {

// Signs the player in to the games service while the game boots.
class GoogleManager : public Component {
 public:
  void InitGPGSWithNoAsk();

  int gpgsLog = -1;  // 0 while pending, 1 when signed in, -1 when that failed.
};

}  // namespace tovalin
