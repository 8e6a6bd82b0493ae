#pragma once

#include "scenes/kit/TabBar.h"

namespace tovalin {

// Fills a tab of the cat window, caption and red dot included, and provides the `SkillWinManager`.
void BuildSkillPage(const Tab& tab);

}  // namespace tovalin
