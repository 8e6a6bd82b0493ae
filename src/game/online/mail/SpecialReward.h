#pragma once

#include "engine/Component.h"

namespace tovalin {

// The window of a time-limited special reward. The village has none on offer yet, so nothing fills
// it; it stays in the scene for when one comes.
class ZUVSpecialRewardWin : public Component {};

// Would route a mail reward to the special reward window.
class ZUVMailRewardRouteManager : public Component {
 public:
  ZUVSpecialRewardWin* specialRewardWin = nullptr;

 private:
  REFERENCES(specialRewardWin);
};

// Would hand out the special rewards.
class ZUVSpecialRewardManager : public Component {};

// Would guide a new player to a facility to build.
class ZUVGuideDevMakeManager : public Component {};

}  // namespace tovalin
