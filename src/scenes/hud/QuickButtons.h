#pragma once

#include "scenes/kit/Widget.h"

namespace tovalin {

// The middle of the bottom bar: "level-up" and "build", and "grade" above them.
void BuildQuickButtons(Scene& scene, const Node& bar);

}  // namespace tovalin
