#pragma once

#include "engine/skeleton/Rig.h"

namespace tovalin::cats {

// The figure of a kind with every part that its coats can name, still without motions.
Rig DressedRig(int kind);

}  // namespace tovalin::cats
