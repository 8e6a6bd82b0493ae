#pragma once

#include "desktop/LaunchOptions.h"

namespace tovalin {

// Plays the game in a window until the player leaves it. Throws when it cannot start.
void PlayInWindow(LaunchOptions options);

}  // namespace tovalin
