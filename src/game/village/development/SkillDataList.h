#pragma once

#include <array>
#include <vector>
#include "base/Fields.h"
#include "game/foundation/money/LimitVal.h"

namespace tovalin {

// A facility's three upgrade tracks, as they index its lists of levels.
struct DevTrack {
  enum : int { Level, Grade, Stars };
  static constexpr int kCount = 3;
};

// How far one facility is developed.
struct SkillDataList {
  using Levels = std::array<int, DevTrack::kCount>;

  Levels maxLevelList{1, 1, 1};
  Levels curLevelList{1, 1, 1};
  LimitVal skillNeedMoneyStart;  // The first level-up's cost, and the build price.
  LimitVal SkillNeedMoneyNow;    // The next level-up's, before the skill's discount.
  LimitVal SkillNeedMoneyNowEffect;
  int catEffectCnt = 0;  // The cats whose factor `devMakeMoneyNow` carries.
  LimitVal devMakeMoneyStart;
  LimitVal devMakeMoneyNow;  // Per second, before toys, decorations, packages and skills.
  LimitVal devMakeMoneyNowEffect;
  std::array<int, 2> decoLevelUpLimit{2, 10};  // The grades that the second and third star need.

  FIELDS(maxLevelList, curLevelList, skillNeedMoneyStart, SkillNeedMoneyNow,
         SkillNeedMoneyNowEffect, catEffectCnt, devMakeMoneyStart, devMakeMoneyNow,
         devMakeMoneyNowEffect, decoLevelUpLimit)
};

// What each grade-up and each star-up of one facility multiplies its income by.
struct PercentData2 {
  std::vector<float> percent1;  // Grades, from the second on.
  std::vector<float> percent2;  // Stars, likewise.

  FIELDS(percent1, percent2)
};

}  // namespace tovalin
