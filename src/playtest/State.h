#pragma once

#include "base/Json.h"

namespace tovalin {

class HeadlessGame;

// What exists in the current scene, as `state` answers it and `expect` and `until` look into it.
Json::Object StateOf(HeadlessGame& game);

}  // namespace tovalin
