#pragma once

#include <string>

#include "desktop/LaunchOptions.h"
#include "playtest/Simulation.h"

namespace tovalin {

// Plays a script, or standard input when none is named, and answers each command on standard
// output. Throws when the game cannot start or the script fails.
void Playtest(const LaunchOptions& options, const Simulation& simulation,
              const std::string& script);

}  // namespace tovalin
