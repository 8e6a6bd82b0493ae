#pragma once

#include "desktop/LaunchOptions.h"

namespace tovalin {

// Plays the game in a window until the player leaves it. Throws when it cannot start; when that is
// for progress that cannot be opened, a message box says so first.
void PlayInWindow(LaunchOptions options);

}  // namespace tovalin
